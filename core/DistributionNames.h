#pragma once

// Name tables of two value types of the scene layer: the kinds of random
// distribution (the "Type" element of a stored distribution) and the styles of
// a colour function (its "Style" element). Identifiers are what project files
// hold; display names are shown to users after translation.

#include <string>

class EnumNameTable;

/// Kinds of distribution: -1 "Invalid", 0 "Constant" ... 12
/// "DiscreteExponential", and 13 "Unknown", which is also the default for
/// values and identifiers the table does not hold. Context "ctxStatistics".
const EnumNameTable& GetDistributionTypeNameTable();

/// Colour-function styles: 0 "ColorStyleContour", 1 "ColorStyleGradient".
/// Context "ctxColourBlend"; no default of its own.
const EnumNameTable& GetColorStyleNameTable();

/// The translated display name of a distribution kind ("Log Normal" for 4),
/// "Unknown" for a value the table does not hold.
std::string GetDistributionTypeDisplayName(int distributionType);

/// The identifier of a distribution kind ("LogNormal" for 4), "Unknown" for a
/// number the table does not hold.
std::string DistributionTypeIdentifier(int distributionType);
