#include "core/CentroidMerge.h"

namespace {

constexpr double kZeroWeight = 1e-6;

bool IsZeroWeight(double w) { return w >= -kZeroWeight && w <= kZeroWeight; }

template <class T>
void AppendAll(std::vector<T>& out, const std::vector<T>& a, const std::vector<T>& b) {
    out.reserve(a.size() + b.size());
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
}

}  // namespace

WeightedCentroid2d MergeCentroids(const WeightedCentroid2d& first, const WeightedCentroid2d& second) {
    WeightedCentroid2d r;
    const double w = first.weight + second.weight;
    if (IsZeroWeight(w)) return r;
    r.x = (first.weight * first.x + second.weight * second.x) / w;
    r.y = (first.weight * first.y + second.weight * second.y) / w;
    r.weight = w;
    return r;
}

WeightedCentroid3d MergeCentroids(const WeightedCentroid3d& first, const WeightedCentroid3d& second) {
    WeightedCentroid3d r;
    const double w = first.weight + second.weight;
    if (IsZeroWeight(w)) return r;
    r.x = (first.weight * first.x + second.weight * second.x) / w;
    r.y = (first.weight * first.y + second.weight * second.y) / w;
    r.z = (first.weight * first.z + second.weight * second.z) / w;
    r.weight = w;
    return r;
}

SampledCentroid2d MergeCentroids(const SampledCentroid2d& first, const SampledCentroid2d& second) {
    SampledCentroid2d r;
    const double w = first.weight + second.weight;
    // Unlike the plain records, the sampled ones keep the (near-zero) summed weight.
    r.weight = w;
    if (!IsZeroWeight(w)) {
        r.x = (first.weight * first.x + second.weight * second.x) / w;
        r.y = (first.weight * first.y + second.weight * second.y) / w;
    }
    AppendAll(r.values, first.values, second.values);
    AppendAll(r.values2, first.values2, second.values2);
    AppendAll(r.points, first.points, second.points);
    return r;
}

SampledCentroid3d MergeCentroids(const SampledCentroid3d& first, const SampledCentroid3d& second) {
    SampledCentroid3d r;
    const double w = first.weight + second.weight;
    r.weight = w;
    if (!IsZeroWeight(w)) {
        r.x = (first.weight * first.x + second.weight * second.x) / w;
        r.y = (first.weight * first.y + second.weight * second.y) / w;
        r.z = (first.weight * first.z + second.weight * second.z) / w;
    }
    AppendAll(r.values, first.values, second.values);
    AppendAll(r.values2, first.values2, second.values2);
    AppendAll(r.points, first.points, second.points);
    return r;
}
