#pragma once

#include <vector>

#include "core/Vec2d.h"
#include "core/Vec3d.h"

// Weighted centres of curve pieces (weight = the piece's length), folded left to
// right with MergeCentroids(runningTotal, nextPiece). A default record is all
// zeros with empty lists.

struct WeightedCentroid2d {
    double x = 0.0;
    double y = 0.0;
    double weight = 0.0;
};

struct WeightedCentroid3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double weight = 0.0;
};

/// A centre that also carries the samples collected along the pieces.
struct SampledCentroid2d {
    double weight = 0.0;
    double x = 0.0;
    double y = 0.0;
    std::vector<double> values;
    std::vector<double> values2;
    std::vector<Vec2d> points;
};

struct SampledCentroid3d {
    double weight = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::vector<double> values;
    std::vector<double> values2;
    std::vector<Vec3d> points;
};

/// The weighted centre of the union of two pieces. When the summed weight lies
/// within 1e-6 of zero the centre is zero (plain records zero their weight too;
/// sampled records keep the sum). Sampled lists are first's items then second's.
WeightedCentroid2d MergeCentroids(const WeightedCentroid2d& first, const WeightedCentroid2d& second);
WeightedCentroid3d MergeCentroids(const WeightedCentroid3d& first, const WeightedCentroid3d& second);
SampledCentroid2d MergeCentroids(const SampledCentroid2d& first, const SampledCentroid2d& second);
SampledCentroid3d MergeCentroids(const SampledCentroid3d& first, const SampledCentroid3d& second);
