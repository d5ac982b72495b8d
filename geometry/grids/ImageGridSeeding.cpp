// Seeding the distance propagation: from a polyline of world points, or from
// every cell whose value lies in a range.

#include "core/Line2f.h"
#include "geometry/grids/ImageGridAccessInstances.h"

#include <algorithm>
#include <cmath>

namespace geometry {

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::PropagateFromPolyline(const std::vector<Vec3f>& points, double startDistance,
                                                           double limitDistance, const RandomSource& random,
                                                           bool /*flag*/)
{
    const T start = ToCellValue(startDistance);
    const T limit = ToCellValue(limitDistance);
    if (points.empty()) {
        return limitDistance;
    }
    std::vector<Vec2f> seeds;
    auto append = [&](float x, float y) {
        if (IsCellInGrid(x, y)) {
            seeds.emplace_back(x, y);
        }
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2f p = WorldToCellCenter(points[i]);
        const Vec2f q = WorldToCellCenter(points[i + 1]);
        Line2f line;
        line.Set(p, q);
        const float slope = line.GetSlope();
        const float intercept = line.GetIntercept();
        // Whole-number samples along the major axis, from the lower end's
        // column (or row) up to the higher end's; the higher end itself is
        // never a sample.
        if (slope > -1.0f && slope < 1.0f) {
            const float hi = std::max(p.x, q.x);
            for (double k = std::trunc(std::min(p.x, q.x)); k < hi; k += 1.0) {
                const float x = static_cast<float>(k);
                append(x, slope == 0.0f ? intercept : slope * x + intercept);
            }
        } else {
            const bool vertical = line.IsVertical();
            const float hi = std::max(p.y, q.y);
            for (double k = std::trunc(std::min(p.y, q.y)); k < hi; k += 1.0) {
                const float y = static_cast<float>(k);
                append(vertical ? intercept : (y - intercept) / slope, y);
            }
        }
    }
    const Vec2f last = WorldToCellCenter(points.back());
    append(last.x, last.y);
    return ToDistance(PropagateDistances(seeds, start, limit, random));
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::PropagateFromRange(double low, double high, double startDistance,
                                                        double limitDistance, const RandomSource& random,
                                                        bool /*flag*/)
{
    const T lowValue = ToCellValue(low);
    const T highValue = ToCellValue(high);
    const T start = ToCellValue(startDistance);
    const T limit = ToCellValue(limitDistance);
    std::vector<Vec2f> seeds;
    const T* cells = Cells();
    const int columns = Columns();
    const int rows = CellCount() > 0 ? Rows() : 0;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const T value = cells[static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * columns];
            if (lowValue <= value && value <= highValue) {
                seeds.emplace_back(static_cast<float>(column), static_cast<float>(row));
            }
        }
    }
    return ToDistance(PropagateDistances(seeds, start, limit, random));
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::ClaimCell(const Vec2f& cell, T value, std::vector<Vec2f>* queue, bool force)
{
    int c = 0;
    int r = 0;
    if (value > GetMaxValue() || !CellIndex(cell.x, cell.y, c, r)) {
        return;
    }
    T& current = grid_->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * Columns()];
    if (!force && current != GetUnsetValue() && (current <= value || current > GetMaxValue())) {
        return;
    }
    if (queue) {
        queue->push_back(cell);
    }
    current = value;
}

#define QX_INSTANTIATE_SEEDING(Base, T)                                                                        \
    template double ImageGridAccessImpl<Base, T>::PropagateFromPolyline(const std::vector<Vec3f>&, double,    \
                                                                        double, const RandomSource&, bool);   \
    template double ImageGridAccessImpl<Base, T>::PropagateFromRange(double, double, double, double,          \
                                                                     const RandomSource&, bool);              \
    template void ImageGridAccessImpl<Base, T>::ClaimCell(const Vec2f&, T, std::vector<Vec2f>*, bool);
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_SEEDING)

}  // namespace geometry
