#include "core/ColorFunction.h"

#include <algorithm>
#include <cmath>

#include "core/ColorText.h"
#include "core/EnumNameTable.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "core/DistributionNames.h"
#include "core/ColorFunctionText.h"

namespace {

constexpr double kSamplingOffset = 0.0001;
constexpr float kColorTolerance = 0.0001f;
constexpr double kCutoffTolerance = 0.000001;

const Color& White()
{
    static const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    return white;
}

const Color& OpaqueBlack()
{
    static const Color black(0.0f, 0.0f, 0.0f, 1.0f);
    return black;
}

bool SameColor(const Color& a, const Color& b)
{
    return std::fabs(a.r - b.r) <= kColorTolerance && std::fabs(a.g - b.g) <= kColorTolerance &&
           std::fabs(a.b - b.b) <= kColorTolerance && std::fabs(a.a - b.a) <= kColorTolerance;
}

const xml::Element* FindElement(const xml::Group* group, const std::string& name)
{
    // A child group of that name counts as absent.
    return group->GetElement(name, false);
}

}  // namespace

ColorFunction::ColorFunction() { Reset(); }

std::unique_ptr<ColorFunction> ColorFunction::Clone() const { return std::make_unique<ColorFunction>(*this); }

void ColorFunction::Reset()
{
    cutoffs_.clear();
    colors_.assign(1, OpaqueBlack());
    style_ = ColorStyleContour;
    infiniteColor_ = White();
    noDataColor_ = OpaqueBlack();
    stops_.clear();
}

bool ColorFunction::Set(const std::vector<double>& cutoffs, const std::vector<Color>& colors, int style,
                        const Color& infiniteColor, const Color& noDataColor)
{
    if (colors.size() != cutoffs.size() + 1 || !std::is_sorted(cutoffs.begin(), cutoffs.end())) {
        Reset();
        return false;
    }
    cutoffs_ = cutoffs;
    colors_ = colors;
    style_ = style;
    infiniteColor_ = infiniteColor;
    noDataColor_ = noDataColor;

    const std::vector<double>& c = cutoffs_;
    const std::vector<Color>& k = colors_;
    const std::size_t n = c.size();
    stops_.clear();
    if (n == 0) {
        stops_.push_back({0.0, k[0]});
        return true;
    }
    stops_.push_back({c[0], k[0]});
    stops_.push_back({c[0], k[1]});
    // The blend around an interior cut-off reaches halfway to the nearer
    // neighbour; the first and last cut-offs step.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h = std::min(c[i + 1] - c[i], c[i] - c[i - 1]) * 0.5;
        stops_.push_back({c[i] - h, k[i]});
        stops_.push_back({c[i] + h, k[i + 1]});
    }
    if (n >= 2) {
        stops_.push_back({c[n - 1], k[n - 1]});
        stops_.push_back({c[n - 1], k[n]});
    }
    return true;
}

Color ColorFunction::GetColor(double value, int sampling) const
{
    const double v = value + GetColorSamplingOffset(sampling);
    const std::size_t n = cutoffs_.size();
    if (style_ == ColorStyleContour) {
        if (n == 0 || v <= cutoffs_[0]) {
            return colors_[0];
        }
        if (v > cutoffs_[n - 1]) {
            return colors_[n];
        }
        const auto j = std::lower_bound(cutoffs_.begin(), cutoffs_.end(), v) - cutoffs_.begin();
        return colors_[static_cast<std::size_t>(j)];
    }
    if (style_ == ColorStyleGradient) {
        // A NaN value compares false everywhere and falls through to the last
        // colour unless there is nothing to blend.
        if (n == 0 || v <= stops_.front().value) {
            return colors_[0];
        }
        if (v > stops_.back().value) {
            return colors_[n];
        }
        std::size_t j = 1;
        while (j < stops_.size() && stops_[j].value < v) {
            ++j;
        }
        const ColorStop& lo = stops_[j - 1];
        const ColorStop& hi = stops_[j];
        const double span = hi.value - lo.value;
        const auto w1 = static_cast<float>((v - lo.value) / span);
        const auto w0 = static_cast<float>((hi.value - v) / span);
        return Color(w1 * hi.color.r + w0 * lo.color.r, w1 * hi.color.g + w0 * lo.color.g,
                     w1 * hi.color.b + w0 * lo.color.b, w1 * hi.color.a + w0 * lo.color.a);
    }
    return Color(0.0f, 0.0f, 0.0f, 0.0f);
}

std::pair<double, double> ColorFunction::GetRange(int sampling) const
{
    double lo = 0.0;
    double hi = 0.0;
    if (style_ == ColorStyleContour && !cutoffs_.empty()) {
        lo = cutoffs_.front();
        hi = cutoffs_.back();
    } else if (style_ == ColorStyleGradient && !cutoffs_.empty()) {
        lo = stops_.front().value;
        hi = stops_.back().value;
    }
    if (sampling == 0) {
        const double margin = lo != hi ? (hi - lo) * 0.05 : (lo != 0.0 ? std::fabs(lo) * 0.05 : 1.0);
        return {lo - margin, hi + margin};
    }
    if (sampling == 1) {
        return {std::floor(lo - 0.5), std::ceil(hi + 0.5)};
    }
    return {0.0, 0.0};
}

bool ColorFunction::operator==(const ColorFunction& other) const
{
    if (style_ != other.style_ || !SameColor(infiniteColor_, other.infiniteColor_) ||
        !SameColor(noDataColor_, other.noDataColor_) || cutoffs_.size() != other.cutoffs_.size() ||
        colors_.size() != other.colors_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < cutoffs_.size(); ++i) {
        if (std::fabs(cutoffs_[i] - other.cutoffs_[i]) > kCutoffTolerance) {
            return false;
        }
    }
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        if (!SameColor(colors_[i], other.colors_[i])) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<ColorFunction> ColorFunction::ReadXml(const xml::Group* group)
{
    if (group == nullptr) {
        return nullptr;
    }
    std::vector<double> cutoffs;
    if (const xml::Element* e = FindElement(group, "Cutoffs")) {
        ParseDoubleList(e->GetValue(), ',', 0.0, cutoffs);
    }
    std::vector<Color> colors;
    if (const xml::Element* e = FindElement(group, "Colors")) {
        ParseColorList(e->GetValue(), ',', OpaqueBlack(), colors);
    }
    std::string styleText;
    if (const xml::Element* e = FindElement(group, "Style")) {
        styleText = TrimSpaces(e->GetValue());
    }
    if (styleText.empty()) {
        styleText = "ColorStyleContour";
    }
    const EnumNameTable& styles = GetColorStyleNameTable();
    const int style = styles.HasIdentifier(styleText) ? styles.ValueFromIdentifier(styleText) : -1;
    const xml::Element* infinite = FindElement(group, "InfiniteColor");
    const xml::Element* noData = FindElement(group, "NoDataColor");
    auto function = std::make_shared<ColorFunction>();
    if (!function->Set(cutoffs, colors, style, infinite ? ColorFromText(infinite->GetValue(), White()) : White(),
                       noData ? ColorFromText(noData->GetValue(), OpaqueBlack()) : OpaqueBlack())) {
        return nullptr;
    }
    return function;
}

bool ColorFunction::WriteXml(xml::Group* group) const
{
    if (group == nullptr || colors_.size() != cutoffs_.size() + 1) {
        return false;
    }
    using xml::Element;
    const EnumNameTable& styles = GetColorStyleNameTable();
    // A style outside the table writes the table's default, "<unknown>".
    const std::string& style = styles.IdentifierFromValue(style_);
    group->AddElement(Element::FromValueText("Cutoffs", FormatDoubleList(cutoffs_, ',', 6), Element::S_KindReal));
    group->AddElement(Element::FromValueText("Colors", FormatColorList(colors_, ',', 6), Element::S_KindReal));
    group->AddElement(Element::FromValueText("Style", style, Element::S_KindText));
    group->AddElement(
        Element::FromValueText("InfiniteColor", FormatColorText(infiniteColor_, 6), Element::S_KindReal));
    group->AddElement(
        Element::FromValueText("NoDataColor", FormatColorText(noDataColor_, 6), Element::S_KindReal));
    return true;
}

std::shared_ptr<ColorFunction> MakeColorFunction(const std::vector<double>& cutoffs,
                                                 const std::vector<Color>& colors, int style)
{
    auto function = std::make_shared<ColorFunction>();
    function->Set(cutoffs, colors, style, White(), OpaqueBlack());
    return function;
}

double GetColorSamplingOffset(int sampling)
{
    if (sampling == 0) {
        return -kSamplingOffset;
    }
    return sampling == 1 ? kSamplingOffset : 0.0;
}
