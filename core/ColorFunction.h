#pragma once

// The value-to-colour function of map queries, graphs and their legends.
// n ascending cut-offs split the number line into n + 1 bands, each with its
// colour: colour i covers (cut-off i-1, cut-off i], the last colour
// everything above the last cut-off. Contour steps at the cut-offs; Gradient
// blends across the interior cut-offs only (see Set).

#include <memory>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/ColorFunctionStop.h"

namespace xml {
class Group;
}

class ColorFunction {
public:
    enum ColorStyle : int {
        ColorStyleContour = 0,   ///< hard steps at the cut-offs
        ColorStyleGradient = 1,  ///< blends across the interior cut-offs
    };

    /// The reset state: Contour, no cut-offs, one colour (opaque black).
    ColorFunction();

    std::unique_ptr<ColorFunction> Clone() const;

    /// Needs one colour more than cut-offs and non-decreasing cut-offs; else
    /// resets and answers false. The style is stored as given.
    bool Set(const std::vector<double>& cutoffs, const std::vector<Color>& colors, int style,
             const Color& infiniteColor, const Color& noDataColor);
    void Reset();

    /// The colour of a value. sampling 0 (continuous) counts a value on a
    /// cut-off, or up to 1e-4 above it, in the band below; 1 (discrete) counts
    /// a value on a cut-off, or up to 1e-4 below it, in the band above; any
    /// other value compares exactly. A style outside the table gives (0,0,0,0).
    Color GetColor(double value, int sampling) const;
    /// The range a legend or colour ramp shows for the sampling.
    std::pair<double, double> GetRange(int sampling) const;

    int GetTransition() const { return style_; }
    const std::vector<double>& GetCutoffs() const { return cutoffs_; }
    const std::vector<Color>& GetColors() const { return colors_; }
    const std::vector<ColorStop>& GetStops() const { return stops_; }
    /// Stored with the function for drawing code; GetColor never returns it.
    const Color& GetInfiniteColor() const { return infiniteColor_; }
    /// Stored with the function for drawing code; GetColor never returns it.
    const Color& GetNoDataColor() const { return noDataColor_; }

    /// Styles equal, cut-offs within 1e-6, colour components within 1e-4; the
    /// stops are derived and not compared.
    bool operator==(const ColorFunction& other) const;

    /// A new function from the group's "Cutoffs", "Colors", "Style",
    /// "InfiniteColor" and "NoDataColor"; empty for a null group or contents
    /// that Set refuses.
    static std::shared_ptr<ColorFunction> ReadXml(const xml::Group* group);
    /// False, writing nothing, for a null group or an inconsistent function.
    bool WriteXml(xml::Group* group) const;

private:
    std::vector<double> cutoffs_;
    std::vector<Color> colors_;
    int style_ = ColorStyleContour;
    Color infiniteColor_;
    Color noDataColor_;
    std::vector<ColorStop> stops_;
};

using ColorFunctionPtr = std::shared_ptr<ColorFunction>;

/// A function set from the arguments with a white infinite colour and an
/// opaque black no-data colour; never empty: input that Set refuses gives the
/// reset state, so callers that must refuse bad input check it first.
std::shared_ptr<ColorFunction> MakeColorFunction(const std::vector<double>& cutoffs,
                                                 const std::vector<Color>& colors, int style);

/// -1e-4 for sampling 0, +1e-4 for 1, 0 otherwise: GetColor adds it to the
/// value, and shaders are handed the same offset.
double GetColorSamplingOffset(int sampling);
