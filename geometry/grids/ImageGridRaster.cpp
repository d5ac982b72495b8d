// Rasterising segments, triangles and border rings in cell space.
//
// Every write goes through the grid bounds, so shapes partly or wholly outside
// the grid draw only their in-grid cells. The sampling rules (steps of 0.2 or
// 0.5 along the major axis, an end bound of ceil(hi - 0.0001)) decide which
// cells a segment touches: with cell-centre ends both end cells are drawn,
// with whole-number ends the cell at the larger end is not.

#include "core/Line2f.h"
#include "core/LineSeg2f.h"
#include "geometry/grids/ImageGridAccessInstances.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

/// The loop bound of the segment samplers: ceilf of (hi - 0.0001) evaluated
/// in double and rounded to float, as the single-precision routine does.
float SampleEnd(float hi)
{
    return std::ceil(static_cast<float>(static_cast<double>(hi) - 0.0001));
}

/// Calls write(x, y) for every sample of the segment p-q at the given step.
template <class Write>
void SampleSegment(const Vec2f& p, const Vec2f& q, float step, Write&& write)
{
    Line2f line;
    line.Set(p, q);
    const float slope = line.GetSlope();
    const float intercept = line.GetIntercept();
    if (slope == 0.0f || (slope > -1.0f && slope < 1.0f)) {
        const float lo = std::min(p.x, q.x);
        const float end = SampleEnd(std::max(p.x, q.x));
        for (float x = std::floor(lo); x < end; x += step) {
            const float y = (slope == 0.0f) ? intercept : slope * x + intercept;
            write(x, y);
        }
    } else {
        const bool vertical = line.IsVertical();
        const float lo = std::min(p.y, q.y);
        const float end = SampleEnd(std::max(p.y, q.y));
        for (float y = std::floor(lo); y < end; y += step) {
            const float x = vertical ? intercept : (y - intercept) / slope;
            write(x, y);
        }
    }
}

}  // namespace

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::DrawCellSegment(const Vec2f& p, const Vec2f& q, T value)
{
    SampleSegment(p, q, 0.2f, [&](float x, float y) { SetCell(x, y, value); });
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::DrawCellSegmentInRange(const Vec2f& p, const Vec2f& q, T low, T high, T value)
{
    T* cells = Cells();
    const std::size_t columns = static_cast<std::size_t>(Columns());
    SampleSegment(p, q, 0.5f, [&](float x, float y) {
        int c = 0;
        int r = 0;
        if (CellIndex(x, y, c, r)) {
            T& cell = cells[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * columns];
            if (low <= cell && cell <= high) {
                cell = value;
            }
        }
    });
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::FillFlatTriangle(const Vec2f& apex, const Vec2f& b, const Vec2f& c, T value)
{
    if (b == c) {
        DrawCellSegment(apex, b, value);
        return;
    }
    const Vec2f& left = (b.x <= c.x) ? b : c;
    const Vec2f& right = (b.x <= c.x) ? c : b;
    // Kept as doubles: whole numbers, and nothing here converts a coordinate
    // of a far-off triangle to an integer before it is clamped to the grid.
    const double xl = std::floor(left.x);
    const double xr = std::floor(right.x);
    const double ax = std::floor(apex.x);
    const double by = std::floor(left.y);
    const double ay = std::floor(apex.y);
    double step = 1.0;
    double n = ay - by;
    if (left.y > apex.y) {
        step = -1.0;
        n = by - ay;
    }
    if (n < 2.0) {
        DrawCellSegment(Vec2f(static_cast<float>(xl), static_cast<float>(by)),
                        Vec2f(static_cast<float>(xr), static_cast<float>(by)), value);
        if (n >= 1.0) {
            SetCell(std::trunc(apex.x), static_cast<float>(ay), value);
        }
        return;
    }

    T* cells = Cells();
    const int columns = Columns();
    const int rows = Rows();
    const double leftStep = (ax - xl) / n;
    const double rightStep = (ax - xr) / n;
    double leftEdge = xl;
    double rightEdge = xr;
    double leftIndex = xl;
    double rightIndex = xr;
    double row = by;
    for (double i = 0.0; i <= n; i += 1.0) {
        if (row >= 0.0 && row < rows && cells) {
            const double first = std::max(leftIndex, 0.0);
            const double last = std::min(rightIndex, static_cast<double>(columns - 1));
            if (first <= last) {
                T* line = cells + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
                std::fill(line + static_cast<std::size_t>(first), line + static_cast<std::size_t>(last) + 1, value);
            }
        }
        leftEdge += leftStep;
        rightEdge += rightStep;
        leftIndex = std::floor(leftEdge);
        rightIndex = std::max(std::ceil(rightEdge - 0.0001), leftIndex);
        row += step;
    }
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::DrawTriangle(const Vec3f& a, const Vec3f& b, const Vec3f& c, double distance)
{
    const T value = ToCellValue(distance);
    Vec2f p0 = WorldToCellCenter(a);
    Vec2f p1 = WorldToCellCenter(b);
    Vec2f p2 = WorldToCellCenter(c);

    if (p0.y == p1.y && p1.y == p2.y) {
        if (p0.x == p1.x && p1.x == p2.x) {
            SetCell(p0, value);
        } else {
            const float lo = std::min({p0.x, p1.x, p2.x});
            const float hi = std::max({p0.x, p1.x, p2.x});
            DrawCellSegment(Vec2f(lo, p0.y), Vec2f(hi, p0.y), value);
        }
        return;
    }
    if (p0.x == p1.x && p1.x == p2.x) {
        const float lo = std::min({p0.y, p1.y, p2.y});
        const float hi = std::max({p0.y, p1.y, p2.y});
        DrawCellSegment(Vec2f(p0.x, lo), Vec2f(p0.x, hi), value);
        return;
    }
    if (p0.y == p1.y) {
        FillFlatTriangle(p2, p0, p1, value);
        return;
    }
    if (p0.y == p2.y) {
        FillFlatTriangle(p1, p0, p2, value);
        return;
    }
    if (p1.y == p2.y) {
        FillFlatTriangle(p0, p1, p2, value);
        return;
    }

    if (p0.y > p1.y) std::swap(p0, p1);
    if (p1.y > p2.y) std::swap(p1, p2);
    if (p0.y > p1.y) std::swap(p0, p1);
    const LineSeg2f longEdge(p0, p2);
    const float xs = longEdge.IsVertical() ? longEdge.GetIntercept()
                                           : (p1.y - longEdge.GetIntercept()) / longEdge.GetSlope();
    const Vec2f split(xs, p1.y);
    if (xs == p1.x) {
        // The middle corner lies on the long edge: the triangle has no area.
        DrawCellSegment(p2, p1, value);
        DrawCellSegment(p0, p1, value);
        return;
    }
    FillFlatTriangle(p2, p1, split, value);
    FillFlatTriangle(p0, p1, split, value);
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::DrawBorder(double width, double distance)
{
    // Cells at 0 and above the unset value are left alone.
    const T low = static_cast<T>(GetMinValue() + 1);
    const T high = GetUnsetValue();
    const T value = ToCellValue(distance);
    const int columns = Columns();
    const int rows = Rows();
    const double wanted = std::ceil(width / this->cellSize_);
    const double most = std::min(columns / 2, rows / 2);
    int rings = 1;
    if (wanted > 1.0) {
        rings = static_cast<int>(std::min(wanted, most));
    }
    rings = std::max(rings, 1);

    Vec2f a(0.0f, 0.0f);
    Vec2f b(static_cast<float>(columns - 1), 0.0f);
    Vec2f c(static_cast<float>(columns - 1), static_cast<float>(rows - 1));
    Vec2f d(0.0f, static_cast<float>(rows - 1));
    for (int ring = 0; ring < rings; ++ring) {
        DrawCellSegmentInRange(a, b, low, high, value);
        DrawCellSegmentInRange(b, c, low, high, value);
        DrawCellSegmentInRange(c, d, low, high, value);
        DrawCellSegmentInRange(d, a, low, high, value);
        a += Vec2f(1.0f, 1.0f);
        b += Vec2f(-1.0f, 1.0f);
        c += Vec2f(-1.0f, -1.0f);
        d += Vec2f(1.0f, -1.0f);
    }
}

#define QX_INSTANTIATE_RASTER(Base, T)                                                                         \
    template void ImageGridAccessImpl<Base, T>::DrawCellSegment(const Vec2f&, const Vec2f&, T);               \
    template void ImageGridAccessImpl<Base, T>::DrawCellSegmentInRange(const Vec2f&, const Vec2f&, T, T, T);  \
    template void ImageGridAccessImpl<Base, T>::FillFlatTriangle(const Vec2f&, const Vec2f&, const Vec2f&, T); \
    template void ImageGridAccessImpl<Base, T>::DrawTriangle(const Vec3f&, const Vec3f&, const Vec3f&, double); \
    template void ImageGridAccessImpl<Base, T>::DrawBorder(double, double);
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_RASTER)

}  // namespace geometry
