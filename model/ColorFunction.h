#pragma once

#include <memory>
#include <vector>

/// The value-to-colour function of map queries, held by shared pointer. Its
/// ordered (ascending) list of cut-off values gives the entries of a map legend.
class ColorFunction {
public:
    ColorFunction() = default;
    explicit ColorFunction(std::vector<double> cutoffs);

    const std::vector<double>& GetCutoffs() const { return cutoffs_; }
    void SetCutoffs(std::vector<double> cutoffs);

private:
    std::vector<double> cutoffs_;
};

using ColorFunctionPtr = std::shared_ptr<ColorFunction>;
