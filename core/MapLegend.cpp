#include "core/MapLegend.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/ClockText.h"
#include "core/TextConversion.h"
#include "core/ColorFunction.h"

namespace {

constexpr double kGapTolerance = 1e-6;

/// Decimals of number labels: enough to tell the closest two cut-offs apart.
int DecimalsFor(const ColorFunction* colorFunction) {
    if (colorFunction == nullptr) {
        return 0;
    }
    const std::vector<double>& cutoffs = colorFunction->GetCutoffs();
    if (cutoffs.empty()) {
        return 3;
    }
    double gap = 0.0;
    for (std::size_t i = 1; i < cutoffs.size(); ++i) {
        const double d = cutoffs[i] - cutoffs[i - 1];
        if (d > kGapTolerance && (gap > d || std::fabs(gap) <= kGapTolerance)) {
            gap = d;
        }
    }
    // No positive gap (a single cut-off, equal or descending ones): the size of
    // the last cut-off decides.
    const double x = gap > kGapTolerance ? std::fabs(gap) : std::fabs(cutoffs.back());
    if (x < 0.5) {
        return 3;
    }
    if (x < 5.0) {
        return 2;
    }
    if (x < 50.0) {
        return 1;
    }
    return 0;
}

}  // namespace

MapLegend::MapLegend() = default;

MapLegend::MapLegend(std::shared_ptr<ColorFunction> colorFunction, std::string title)
    : colorFunction_(std::move(colorFunction)),
      decimals_(DecimalsFor(colorFunction_.get())),
      title_(std::move(title)) {}

MapLegend::MapLegend(TimeLabels, std::shared_ptr<ColorFunction> colorFunction, std::string title)
    : MapLegend(std::move(colorFunction), std::move(title)) {
    timeLabels_ = true;
}

void MapLegend::SetTitle(const std::string& title) {
    if (&title != &title_) {
        title_ = title;
    }
}

void MapLegend::SetLabels(const std::vector<std::string>& labels) {
    if (&labels != &labels_) {
        labels_ = labels;
    }
}

void MapLegend::SetTickFlags(const std::vector<bool>& hiddenTicks) {
    if (&hiddenTicks != &hiddenTicks_) {
        hiddenTicks_ = hiddenTicks;
    }
}

void MapLegend::SetTimeLabels(bool timeLabels) {
    timeLabels_ = timeLabels;
}

bool MapLegend::IsTickHidden(int index) const {
    // Taken as unsigned, a negative index lies past every flag.
    const auto i = static_cast<std::uint64_t>(static_cast<std::int64_t>(index));
    return i < hiddenTicks_.size() && hiddenTicks_[i];
}

std::string MapLegend::GetLabel(int index) const {
    const auto i = static_cast<std::uint64_t>(static_cast<std::int64_t>(index));
    if (i < labels_.size()) {
        return labels_[i];
    }
    if (colorFunction_ == nullptr) {
        return {};
    }
    const std::vector<double>& cutoffs = colorFunction_->GetCutoffs();
    if (i >= cutoffs.size()) {
        return {};
    }
    const double v = cutoffs[i];
    if (timeLabels_) {
        const int hours = static_cast<int>(v / 3600.0);
        const int minutes = static_cast<int>(v / 60.0 - 60.0 * hours);
        const double seconds = v - 60.0 * (minutes + 60.0 * hours);
        return FormatHoursMinutesSeconds(hours, minutes, seconds);
    }
    return FormatDoubleWithPrecision(v, decimals_);
}
