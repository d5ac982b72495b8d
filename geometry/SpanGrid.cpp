#include "geometry/SpanGrid.h"

#include "core/Box2d.h"
#include "geometry/PlaneProjection.h"
#include "core/Vec3f.h"
#include "geometry/MeshGeometry.h"
#include "core/UnitVectors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kHeightPadding = 0.1;
constexpr double kEdgeSlack = 1e-12;   // lets points on a cell border reach both cells
constexpr double kBoundsSlack = 0.001;
constexpr double kMinCellSize = 0.2;
constexpr double kTargetCellCount = 250000.0;

const Vec3d& AxisU()
{
    static const Vec3d S_axis(-1.0, 0.0, 0.0);
    return S_axis;
}

const Vec3d& AxisV()
{
    static const Vec3d S_axis(0.0, 0.0, 1.0);
    return S_axis;
}

// First index of a range whose lower end is `value`, kept within [lo, hi + 1].
// Clamping in double first keeps huge or infinite values from overflowing
// the int; NaN gives an empty range.
int RangeBegin(double value, int lo, int hi)
{
    if (std::isnan(value) || value > hi) {
        return hi + 1;
    }
    return value < lo ? lo : static_cast<int>(value);
}

// Last index of a range whose upper end is `value`, kept within [lo − 1, hi].
int RangeEnd(double value, int lo, int hi)
{
    if (std::isnan(value) || value < lo) {
        return lo - 1;
    }
    return value > hi ? hi : static_cast<int>(value);
}

// A cell count from a coordinate extent, or 0 when the extent is not a usable
// number (an infinite or empty-mesh box) or does not fit the index type.
int32_t CellCount(double extent, double cellSize)
{
    const double count = std::ceil(extent / cellSize);
    if (!(count >= 0.0) || count > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return 0;
    }
    return static_cast<int32_t>(count);
}

void ExtendInterval(SpanCells::Interval& interval, double h)
{
    if (interval.IsEmpty()) {
        interval.low = h;
        interval.high = h;
        return;
    }
    interval.low = std::min(h, interval.low);
    interval.high = std::max(h, interval.high);
}

Vec3d ToDouble(const Vec3f& v)
{
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

}  // namespace

bool SpanCells::Interval::IsEmpty() const
{
    return std::isnan(low) && std::isnan(high);
}

bool IsBoxValid(const geometry::BoundingBoxImpl<Vec3d>& box)
{
    return box.max.x >= box.min.x && box.max.y >= box.min.y && box.max.z >= box.min.z;
}

SpanGrid::SpanGrid() = default;

SpanGrid::SpanGrid(const SpanGrid& other)
    : bounds_(other.bounds_),
      frame_(other.frame_),
      cellSize_(other.cellSize_),
      cells_(other.cells_ ? std::make_unique<SpanCells>(*other.cells_) : nullptr)
{
}

SpanGrid& SpanGrid::operator=(const SpanGrid& other)
{
    if (this != &other) {
        SpanGrid copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SpanGrid::SpanGrid(SpanGrid&& other) noexcept = default;
SpanGrid& SpanGrid::operator=(SpanGrid&& other) noexcept = default;
SpanGrid::~SpanGrid() = default;

SpanGrid::SpanGrid(const geometry::MeshGeometry* mesh)
{
    Build(mesh);
}

void SpanGrid::Build(const geometry::MeshGeometry* mesh)
{
    bounds_ = geometry::BoundingBoxImpl<Vec3d>();
    if (mesh == nullptr) {
        return;
    }
    bounds_ = mesh->GetBoundingBoxd();
    bounds_.min.y -= kHeightPadding;
    bounds_.max.y += kHeightPadding;

    std::vector<Vec3f> corners;
    mesh->AppendFaceCornersf(corners);

    const Vec3d& up = UnitVectorY();
    const Vec3d& e1 = AxisU();
    const Vec3d& e2 = AxisV();

    // Place the frame's origin at the low corner of the bounds in (u, v), so
    // every grid coordinate of the mesh is >= 0.
    const PlaneFrame f0(Vec3d(0.0, 0.0, 0.0), e1, e2);
    const Box2d box0 = Box2d::FromPoints(ProjectToFrame(bounds_.min, f0), ProjectToFrame(bounds_.max, f0));
    const double umin = box0.x.low;
    const double vmin = box0.y.low;
    const Vec3d origin(f0.origin.x + e1.x * umin + e2.x * vmin, f0.origin.y + e1.y * umin + e2.y * vmin,
                       f0.origin.z + e1.z * umin + e2.z * vmin);

    // At most about 250000 cells, never smaller than 0.2 m.
    cellSize_ = std::max(kMinCellSize,
                         std::sqrt((box0.x.high - box0.x.low) * (box0.y.high - box0.y.low) / kTargetCellCount));

    frame_ = PlaneFrame(origin, e1, e2);
    const Box2d box = Box2d::FromPoints(ProjectToFrame(bounds_.min, frame_), ProjectToFrame(bounds_.max, frame_));

    auto cells = std::make_unique<SpanCells>();
    cells->columns = CellCount(box.x.high, cellSize_);
    cells->rows = CellCount(box.y.high, cellSize_);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    cells->intervals.assign(static_cast<size_t>(cells->columns) * static_cast<size_t>(cells->rows),
                            SpanCells::Interval{nan, nan});
    cells_ = std::move(cells);

    const int columns = cells_->columns;
    const int rows = cells_->rows;
    auto extend = [this, columns](int c, int r, double h) {
        ExtendInterval(cells_->intervals[static_cast<size_t>(r) * static_cast<size_t>(columns) +
                                         static_cast<size_t>(c)],
                       h);
    };

    const double handedness = static_cast<double>(frame_.handedness);
    for (size_t k = 0; k + 2 < corners.size(); k += 3) {
        Vec2d p[3];
        double h[3];
        for (int i = 0; i < 3; ++i) {
            const Vec3d corner = ToDouble(corners[k + static_cast<size_t>(i)]);
            p[i] = ProjectToFrame(corner, frame_);
            h[i] = corner.Dot(up);
        }
        const double area =
            ((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) * handedness * 0.5;

        // Corners: a corner on a cell border reaches both cells.
        for (int i = 0; i < 3; ++i) {
            const double su = p[i].x / cellSize_;
            const double sv = p[i].y / cellSize_;
            const int c0 = RangeBegin(std::floor(su - kEdgeSlack), 0, columns - 1);
            const int c1 = RangeEnd(std::floor(su + kEdgeSlack), 0, columns - 1);
            const int r0 = RangeBegin(std::floor(sv - kEdgeSlack), 0, rows - 1);
            const int r1 = RangeEnd(std::floor(sv + kEdgeSlack), 0, rows - 1);
            for (int c = c0; c <= c1; ++c) {
                for (int r = r0; r <= r1; ++r) {
                    if (c - kEdgeSlack <= su && su <= c + 1 + kEdgeSlack && r - kEdgeSlack <= sv &&
                        sv <= r + 1 + kEdgeSlack) {
                        extend(c, r, h[i]);
                    }
                }
            }
        }

        // Interior: sample cell centres inside the triangle and give the
        // interpolated height to the four cells around each sample's corner.
        if (!(area < -1e-6 || area > 1e-6)) {
            continue;
        }
        Box2d tri = Box2d::FromPoints(p[0], p[1]);
        tri.HullWithPoint(p[2]);
        const int c0 = RangeBegin(std::ceil(tri.x.low / cellSize_ - kEdgeSlack), 1, columns - 1);
        const int c1 = RangeEnd(std::ceil(tri.x.high / cellSize_ + kEdgeSlack), 1, columns - 1);
        const int r0 = RangeBegin(std::floor(tri.y.low / cellSize_ - kEdgeSlack), 1, rows - 1);
        const int r1 = RangeEnd(std::floor(tri.y.high / cellSize_ + kEdgeSlack), 1, rows - 1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const double su = (c + 0.5) * cellSize_;
                const double sv = (r + 0.5) * cellSize_;
                const double a0 = ((sv - p[1].y) * (p[2].x - p[1].x) - (su - p[1].x) * (p[2].y - p[1].y)) / 2.0;
                const double a1 = ((sv - p[2].y) * (p[0].x - p[2].x) - (su - p[2].x) * (p[0].y - p[2].y)) / 2.0;
                const double a2 = ((sv - p[0].y) * (p[1].x - p[0].x) - (su - p[0].x) * (p[1].y - p[0].y)) / 2.0;
                const bool inside = (a0 >= 0.0 && a1 >= 0.0 && a2 >= 0.0) || (a0 <= 0.0 && a1 <= 0.0 && a2 <= 0.0);
                if (!inside) {
                    continue;
                }
                const double height = (h[0] * a0 + h[1] * a1 + h[2] * a2) / area;
                extend(c - 1, r - 1, height);
                extend(c - 1, r, height);
                extend(c, r - 1, height);
                extend(c, r, height);
            }
        }
    }

    for (SpanCells::Interval& interval : cells_->intervals) {
        if (!interval.IsEmpty()) {
            interval.low -= kHeightPadding;
            interval.high += kHeightPadding;
        }
    }
}

bool SpanGrid::TouchesSphere(const Vec3d& centre, double radius) const
{
    if (!IsBoxValid(bounds_)) {
        return false;
    }
    // Written as "inside" tests so that any NaN fails them.
    const auto within = [radius](double p, double lo, double hi) {
        return p + radius >= lo - kBoundsSlack && p - radius <= hi + kBoundsSlack;
    };
    if (!within(centre.x, bounds_.min.x, bounds_.max.x) || !within(centre.y, bounds_.min.y, bounds_.max.y) ||
        !within(centre.z, bounds_.min.z, bounds_.max.z)) {
        return false;
    }
    if (!cells_) {
        return false;
    }
    const double h = centre.Dot(UnitVectorY());
    const Vec2d uv = ProjectToFrame(centre, frame_);
    const int columns = cells_->columns;
    const int rows = cells_->rows;
    const int c0 = RangeBegin(std::floor((uv.x - radius) / cellSize_), 0, columns - 1);
    const int c1 = RangeEnd(std::floor((uv.x + radius) / cellSize_), 0, columns - 1);
    const int r0 = RangeBegin(std::floor((uv.y - radius) / cellSize_), 0, rows - 1);
    const int r1 = RangeEnd(std::floor((uv.y + radius) / cellSize_), 0, rows - 1);
    for (int c = c0; c <= c1; ++c) {
        for (int r = r0; r <= r1; ++r) {
            const SpanCells::Interval& cell =
                cells_->intervals[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
            // Empty cells hold NaN, which fails both comparisons.
            if (cell.low - kEdgeSlack <= h && h <= cell.high + kEdgeSlack) {
                return true;
            }
        }
    }
    return false;
}

double SpanGrid::GetCoveredArea() const
{
    if (!cells_) {
        return 0.0;
    }
    size_t count = 0;
    for (const SpanCells::Interval& interval : cells_->intervals) {
        if (!interval.IsEmpty()) {
            ++count;
        }
    }
    if (count == 0) {
        // A mesh without vertices leaves an infinite cell size; 0 × ∞ would be NaN.
        return 0.0;
    }
    return static_cast<double>(count) * cellSize_ * cellSize_;
}
