// The walking surfaces of stairs: the straight run (a ramp between two flat
// landings) and the spiral (a helical ribbon cut into segments of at most
// 270 degrees, each with flat landings tangent to the helix).

#include "core/Exception.h"
#include "core/Tri3d.h"
#include "geometry/MeshGeometry.h"
#include "geometry/SpiralGeometryParameters.h"
#include "geometry/SpiralSegmentGeometryParameters.h"
#include "geometry/StraightRunGeometryParameters.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMaxSegmentSweep = 4.71238898038469;  // 270 degrees
constexpr double kMaxStepSweep = 0.2617993877991494;   // 15 degrees
constexpr double kLift = 0.02;
constexpr double kRunLanding = 0.5;

// A count from a non-negative double; refuses what cannot be built.
int32_t CheckedCount(double count, const char* what)
{
    if (!(count <= BaseGeometryParameters::S_MaxGeneratedCount)) {
        throw zr::Exception(std::string("Unable to generate a spiral stair with that many ") + what + ": at most " +
                            std::to_string(BaseGeometryParameters::S_MaxGeneratedCount) + " are allowed.");
    }
    return static_cast<int32_t>(count);
}

}  // namespace

double StraightRunGeometryParameters::GetSlopeRadians() const { return slopeAngle * kPi / 180.0; }

geometry::MeshGeometry* StraightRunGeometryParameters::CreateGeometry() const
{
    const double l = length;
    const double w = width;
    const double s = std::tan(slopeAngle * kPi / 180.0) * l + kLift;
    const Vec3d a1(w / 2, kLift, -l / 2 - kRunLanding);
    const Vec3d a2(-w / 2, kLift, -l / 2 - kRunLanding);
    const Vec3d a3(-w / 2, kLift, -l / 2);
    const Vec3d a4(w / 2, kLift, -l / 2);
    const Vec3d c1(w / 2, s, l / 2);
    const Vec3d c2(-w / 2, s, l / 2);
    const Vec3d c3(-w / 2, s, l / 2 + kRunLanding);
    const Vec3d c4(w / 2, s, l / 2 + kRunLanding);
    const std::vector<Tri3d> triangles{{a1, a2, a3}, {a1, a3, a4},   // bottom landing
                                       {a4, a3, c2}, {a4, c2, c1},   // slope
                                       {c1, c2, c3}, {c1, c3, c4}};  // top landing
    return new geometry::MeshGeometry(triangles, 1e-6);
}

int32_t SpiralGeometryParameters::GetSegmentCount() const
{
    if (cachedSegmentCount == 0) {
        const double sweep = sweepAngle * kPi / 180.0;
        const double count = std::ceil(std::fabs(sweep) / kMaxSegmentSweep);
        // A NaN sweep yields no segment, like a zero sweep.
        cachedSegmentCount = std::isnan(count) ? 0 : CheckedCount(count, "segments");
    }
    return cachedSegmentCount;
}

double SpiralGeometryParameters::GetSegmentSweep() const
{
    // A cached NaN counts as computed: only exactly 0 is "not yet".
    if (cachedSegmentSweep == 0.0) {
        cachedSegmentSweep = sweepAngle * kPi / 180.0 / GetSegmentCount();
    }
    return cachedSegmentSweep;
}

double SpiralGeometryParameters::GetSegmentRise() const
{
    if (cachedSegmentRise == 0.0) {
        cachedSegmentRise = height / GetSegmentCount();
    }
    return cachedSegmentRise;
}

SpiralSegmentGeometryParameters::SpiralSegmentGeometryParameters(int32_t index, const SpiralGeometryParameters& spiral)
{
    const int32_t count = spiral.GetSegmentCount();
    if (index >= count) {
        return;
    }
    const double sweep = spiral.GetSegmentSweep();
    const double rise = spiral.GetSegmentRise();
    startAngle = sweep * index;
    endAngle = sweep * (index + 1);
    startHeight = rise * index;
    endHeight = rise * (index + 1);
    startLanding = index == 0 ? 0.5 : 0.2;
    endLanding = index + 1 == count ? 0.5 : 0.2;
    // Bounded by 18 for a freshly computed segment, but the caches may hold a
    // sweep from before the values changed.
    stepCount = CheckedCount(std::ceil(std::fabs(endAngle - startAngle) / kMaxStepSweep), "steps");
    stepSweep = (endAngle - startAngle) / stepCount;
    stepRise = (endHeight - startHeight) / stepCount;
}

SpiralSegmentGeometryParameters::~SpiralSegmentGeometryParameters() = default;

geometry::MeshGeometry* SpiralGeometryParameters::CreateSegmentGeometry(int32_t index) const
{
    if (cachedSegmentCount == 0 || index < 0 || index >= cachedSegmentCount) {
        return nullptr;
    }
    const SpiralSegmentGeometryParameters segment(index, *this);
    const double r = innerRadius;
    const double R = outerRadius;
    const double sigma = segment.startAngle > segment.endAngle ? -1.0 : 1.0;
    auto travel = [sigma](double phi) { return Vec3d(std::cos(phi), 0, -std::sin(phi)) * sigma; };

    std::vector<Vec3d> vertices;
    vertices.reserve(2 * static_cast<size_t>(segment.stepCount) + 6);
    auto addPair = [&](double phi, double y, const Vec3d& shift) {
        const double s = std::sin(phi);
        const double c = std::cos(phi);
        vertices.push_back(Vec3d(r * s, y, r * c) + shift);
        vertices.push_back(Vec3d(R * s, y, R * c) + shift);
    };
    addPair(segment.startAngle, segment.startHeight, travel(segment.startAngle) * -segment.startLanding);
    for (int32_t i = 0; i < segment.stepCount; ++i) {
        addPair(segment.startAngle + i * segment.stepSweep, segment.startHeight + i * segment.stepRise, Vec3d());
    }
    addPair(segment.endAngle, segment.endHeight, Vec3d());
    addPair(segment.endAngle, segment.endHeight, travel(segment.endAngle) * segment.endLanding);

    std::vector<std::array<int32_t, 3>> faces;
    faces.reserve(2 * static_cast<size_t>(segment.stepCount) + 4);
    for (int32_t j = 0; j <= segment.stepCount + 1; ++j) {
        faces.push_back({2 * j, 2 * j + 1, 2 * j + 2});
        faces.push_back({2 * j + 2, 2 * j + 1, 2 * j + 3});
    }
    return new geometry::MeshGeometry(vertices, faces);
}
