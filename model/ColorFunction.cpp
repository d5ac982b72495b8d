#include "model/ColorFunction.h"

#include <utility>

ColorFunction::ColorFunction(std::vector<double> cutoffs) : cutoffs_(std::move(cutoffs)) {}

void ColorFunction::SetCutoffs(std::vector<double> cutoffs) {
    cutoffs_ = std::move(cutoffs);
}
