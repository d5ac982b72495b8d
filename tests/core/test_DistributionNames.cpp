#include "core/DistributionNames.h"

#include "core/EnumNameTable.h"
#include "core/Translator.h"

#include <gtest/gtest.h>

#include "tests/support/EchoTranslator.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct Entry {
    int value;
    std::string identifier;
    std::string label;
};

void ExpectEntries(const EnumNameTable& table, const std::vector<Entry>& entries)
{
    ASSERT_EQ(table.Size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(table.Values()[i], entries[i].value) << "entry " << i;
        EXPECT_EQ(table.Identifiers()[i], entries[i].identifier) << "entry " << i;
        EXPECT_EQ(table.DisplayNames()[i], entries[i].label) << "entry " << i;
    }
}

using qxtest::EchoTranslatorGuard;

}  // namespace

TEST(DistributionNames, DistributionTypeTableListsTriangularBeforeNormal)
{
    const EnumNameTable& table = GetDistributionTypeNameTable();
    ExpectEntries(table, {{-1, "Invalid", "Invalid"},
                          {0, "Constant", "Constant"},
                          {1, "Uniform", "Uniform"},
                          {3, "Triangular", "Triangular"},
                          {2, "Normal", "Normal"},
                          {4, "LogNormal", "Log Normal"},
                          {5, "Exponential", "Exponential"},
                          {6, "Discrete", "Discrete"},
                          {7, "Choice", "Choice"},
                          {8, "DiscreteUniform", "Discrete Uniform"},
                          {9, "DiscreteNormal", "Discrete Normal"},
                          {10, "DiscreteTriangular", "Discrete Triangular"},
                          {11, "DiscreteLogNormal", "Discrete Log Normal"},
                          {12, "DiscreteExponential", "Discrete Exponential"},
                          {13, "Unknown", "Unknown"}});
    EXPECT_EQ(table.Context(), "ctxStatistics");
    EXPECT_EQ(&table, &GetDistributionTypeNameTable());  // built once
}

TEST(DistributionNames, DistributionTypeLookupsAndMisses)
{
    const EnumNameTable& table = GetDistributionTypeNameTable();
    // Identifier and label differ for the two-word kinds.
    EXPECT_EQ(table.IdentifierFromValue(4), "LogNormal");
    EXPECT_EQ(GetDistributionTypeDisplayName(4), "Log Normal");
    // -1 is a listed kind, distinct from the default 13.
    EXPECT_EQ(GetDistributionTypeDisplayName(-1), "Invalid");
    EXPECT_EQ(table.ValueFromIdentifier("Invalid"), -1);
    // Misses in either direction answer "Unknown" / 13.
    EXPECT_EQ(GetDistributionTypeDisplayName(99), "Unknown");
    EXPECT_EQ(table.IdentifierFromValue(99), "Unknown");
    EXPECT_EQ(table.ValueFromIdentifier("Log Normal"), 13);
    EXPECT_EQ(table.ValueFromIdentifier("Gamma"), 13);
    EXPECT_EQ(table.ValueFromIdentifier("DiscreteExponential"), 12);
}

TEST(DistributionNames, DisplayNamesAreTranslatedInStatisticsContext)
{
    EchoTranslatorGuard guard;
    EXPECT_EQ(GetDistributionTypeDisplayName(9), "ctxStatistics|Discrete Normal");
    EXPECT_EQ(GetDistributionTypeDisplayName(-7), "ctxStatistics|Unknown");
}

TEST(DistributionNames, ColorStyleTableKeepsTheNewTableDefaults)
{
    const EnumNameTable& table = GetColorStyleNameTable();
    ExpectEntries(table, {{0, "ColorStyleContour", "Contour"}, {1, "ColorStyleGradient", "Gradient"}});
    EXPECT_EQ(table.Context(), "ctxColourBlend");
    EXPECT_EQ(table.ValueFromIdentifier("ColorStyleGradient"), 1);
    EXPECT_EQ(table.ValueFromIdentifier("Gradient"), -1);
    EXPECT_EQ(table.IdentifierFromValue(2), "<unknown>");
    EXPECT_EQ(table.DisplayNameFromValue(2), "Undefined");
}
