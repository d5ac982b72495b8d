#pragma once

#include <memory>
#include <string>
#include <vector>

class ColorFunction;

/// The colour key a map query hands to the views with its coloured map: the
/// colour function (whose cut-off values are the entries), a title, optional
/// fixed labels, per-entry hidden-tick flags, and how cut-offs become label
/// text (a number of decimals, or clock time for duration maps).
class MapLegend {
public:
    /// Selects the constructor whose labels are clock times.
    struct TimeLabels {};

    /// An empty legend: no colour function, so the views draw none.
    MapLegend();
    /// Number labels; the decimals follow the smallest gap between cut-offs.
    MapLegend(std::shared_ptr<ColorFunction> colorFunction, std::string title);
    /// Clock-time labels (hours:minutes:seconds), for duration maps.
    MapLegend(TimeLabels, std::shared_ptr<ColorFunction> colorFunction, std::string title);

    const std::shared_ptr<ColorFunction>& GetColorFunction() const { return colorFunction_; }
    bool HasColorFunction() const { return colorFunction_ != nullptr; }

    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& title);
    void SetLabels(const std::vector<std::string>& labels);
    /// Bit i set: no tick for entry i.
    void SetTickFlags(const std::vector<bool>& hiddenTicks);
    void SetTimeLabels(bool timeLabels);

    int GetDecimals() const { return decimals_; }
    bool HasTimeLabels() const { return timeLabels_; }

    /// False for indices outside the flags, negative ones included.
    bool IsTickHidden(int index) const;

    /// The fixed label of entry i if there is one, else the text of cut-off i;
    /// empty past the entries, for negative indices and without a colour
    /// function.
    std::string GetLabel(int index) const;

private:
    std::shared_ptr<ColorFunction> colorFunction_;
    std::vector<std::string> labels_;
    std::vector<bool> hiddenTicks_;
    int decimals_ = 0;
    std::string title_;
    bool timeLabels_ = false;
};
