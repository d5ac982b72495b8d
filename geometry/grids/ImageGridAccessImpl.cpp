// Placement, point access, markers, probe conversions and the single-pass
// whole-grid rules of the grid access.

#include "geometry/grids/ImageGridAccessImpl.h"

#include "geometry/grids/CellValueConversion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <new>

namespace geometry {

namespace {

/// A cell count from ceil((size - 0.0001) / cell size); degenerate boxes give 0.
int CellCountOf(double cells)
{
    if (!(cells > 0.0)) {
        return 0;
    }
    if (cells > static_cast<double>(INT_MAX)) {
        throw std::bad_array_new_length();
    }
    return static_cast<int>(cells);
}

}  // namespace

template <class Base, class T>
ImageGridAccessImpl<Base, T>::ImageGridAccessImpl(const ImageGridAccessImpl& other) : Base(other)
{
    if (other.grid_) {
        grid_ = std::make_unique<ImageGrid<T>>(*other.grid_);
    }
}

template <class Base, class T>
ImageGridAccessImpl<Base, T>::~ImageGridAccessImpl() = default;

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::Allocate(const Vec3f& minCorner, const Vec3f& size, float cellSize,
                                            double fillDistance)
{
    AllocateWithValue(minCorner, size, cellSize, ToCellValue(fillDistance));
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::AllocateFilled(const Vec3f& minCorner, const Vec3f& size, float cellSize)
{
    AllocateWithValue(minCorner, size, cellSize, std::numeric_limits<T>::max());
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::AllocateWithValue(const Vec3f& minCorner, const Vec3f& size, float cellSize,
                                                     T fill)
{
    const double c = cellSize;
    const double sizeX = static_cast<double>(size.x) - 0.0001;
    const double sizeZ = static_cast<double>(size.z) - 0.0001;
    const int columns = CellCountOf(std::ceil(sizeX / c));
    const int rows = CellCountOf(std::ceil(sizeZ / c));
    if (grid_ && grid_->GetWidth() == columns && grid_->GetHeight() == rows) {
        return;
    }
    if (!grid_) {
        grid_ = std::make_unique<ImageGrid<T>>();
    }
    this->cellSize_ = cellSize;
    const double marginX = (columns * c - sizeX) / 2.0;
    const double marginZ = (rows * c - sizeZ) / 2.0;
    this->origin_ = Vec3f(static_cast<float>(minCorner.x - marginX), minCorner.y,
                          static_cast<float>(minCorner.z - marginZ));
    this->extent_ = Vec3f(static_cast<float>(columns * c), size.y, static_cast<float>(rows * c));
    grid_->Resize(columns, rows, fill);
}

template <class Base, class T>
int ImageGridAccessImpl<Base, T>::GetWidth() const
{
    return Columns();
}

template <class Base, class T>
int ImageGridAccessImpl<Base, T>::GetHeight() const
{
    return Rows();
}

template <class Base, class T>
Vec2f ImageGridAccessImpl<Base, T>::WorldToCellCenter(const Vec3f& point) const
{
    const float u = (point.x - this->origin_.x) / this->cellSize_;
    const float v = (point.z - this->origin_.z) / this->cellSize_;
    return Vec2f(std::floor(u) + 0.5f, std::floor(v) + 0.5f);
}

template <class Base, class T>
Vec2f ImageGridAccessImpl<Base, T>::WorldToCell(const Vec3f& point) const
{
    const Vec2f centre = WorldToCellCenter(point);
    return Vec2f(std::floor(centre.x), std::floor(centre.y));
}

template <class Base, class T>
Vec3f ImageGridAccessImpl<Base, T>::CellToWorld(const Vec2f& cell) const
{
    return Vec3f((std::trunc(cell.x) + 0.5f) * this->cellSize_ + this->origin_.x, this->origin_.y,
                 (std::trunc(cell.y) + 0.5f) * this->cellSize_ + this->origin_.z);
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::Contains(const Vec3f& point) const
{
    int c = 0;
    int r = 0;
    return PointCell(point, c, r);
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::SetDistanceAt(const Vec3f& point, double distance)
{
    int c = 0;
    int r = 0;
    if (PointCell(point, c, r)) {
        grid_->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * Columns()] =
            ToCellValue(distance);
    }
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::GetDistanceAt(const Vec3f& point) const
{
    int c = 0;
    int r = 0;
    if (!PointCell(point, c, r)) {
        return GetBlockedDistance();
    }
    return ToDistance(grid_->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * Columns()]);
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::HasDistanceAt(const Vec3f& point) const
{
    int c = 0;
    int r = 0;
    if (!PointCell(point, c, r)) {
        return false;
    }
    const T value = grid_->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * Columns()];
    return GetMinValue() <= value && value <= GetMaxValue();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::IsUnsetAt(const Vec3f& point) const
{
    int c = 0;
    int r = 0;
    if (!PointCell(point, c, r)) {
        return false;
    }
    return grid_->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * Columns()] ==
           GetUnsetValue();
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::GetMinDistance() const
{
    return ToDistance(GetMinValue());
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::GetMaxDistance() const
{
    return ToDistance(GetMaxValue());
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::GetBlockedDistance() const
{
    return ToDistance(GetBlockedValue());
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::GetUnsetDistance() const
{
    return ToDistance(GetUnsetValue());
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::DrawLine(const Vec3f& a, const Vec3f& b, double distance)
{
    DrawCellSegment(WorldToCellCenter(a), WorldToCellCenter(b), ToCellValue(distance));
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::DrawPoint(const Vec3f& point, double distance)
{
    SetDistanceAt(point, distance);
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::DrawBorderCell(double distance)
{
    DrawBorder(this->cellSize_, distance);
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::PropagateFromValue(double value, double startDistance, double limitDistance,
                                                        const RandomSource& random, bool flag)
{
    return PropagateFromRange(value, value, startDistance, limitDistance, random, flag);
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::ReplaceRange(double low, double high, double newDistance)
{
    const T minValue = GetMinValue();
    const T maxValue = GetMaxValue();
    const T lowValue = std::max(ToCellValue(low), minValue);
    const T highValue = std::min(ToCellValue(high), maxValue);
    const T newValue = ToCellValue(newDistance);
    T* cells = Cells();
    const std::size_t count = CellCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (lowValue <= cells[i] && cells[i] <= highValue) {
            cells[i] = newValue;
        }
    }
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::ReplaceUnset(double newDistance)
{
    const T unset = GetUnsetValue();
    const T newValue = ToCellValue(newDistance);
    T* cells = Cells();
    const std::size_t count = CellCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (cells[i] == unset) {
            cells[i] = newValue;
        }
    }
    return GetValueScale() * newDistance;
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::Fill(double distance)
{
    if (grid_) {
        grid_->Fill(ToCellValue(distance));
    }
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::FillUnset()
{
    Fill(GetUnsetDistance());
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::UnsetRange(double low, double high)
{
    ReplaceAnyRange(low, high, GetUnsetDistance());
}

template <class Base, class T>
int64_t ImageGridAccessImpl<Base, T>::GetByteSize() const
{
    return static_cast<int64_t>(Columns()) * static_cast<int64_t>(Rows()) * static_cast<int64_t>(sizeof(T));
}

template <class Base, class T>
T ImageGridAccessImpl<Base, T>::GetMinValue() const
{
    return S_MinValue;
}

template <class Base, class T>
T ImageGridAccessImpl<Base, T>::GetMaxValue() const
{
    return S_MaxValue;
}

template <class Base, class T>
T ImageGridAccessImpl<Base, T>::GetBlockedValue() const
{
    return S_BlockedValue;
}

template <class Base, class T>
T ImageGridAccessImpl<Base, T>::GetUnsetValue() const
{
    return S_UnsetValue;
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::GetValueScale() const
{
    return 10.0;
}

template <class Base, class T>
T ImageGridAccessImpl<Base, T>::ToCellValue(double distance) const
{
    return TruncateToCell<T>(GetValueScale() * distance);
}

template <class Base, class T>
CellProbe ImageGridAccessImpl<Base, T>::ProbeToGrid(const GridProbe& probe) const
{
    CellProbe result;
    result.direction = Vec2f(probe.direction.x, probe.direction.z);
    result.direction.Normalize();
    if (probe.distance >= 0.0f) {
        result.cell = WorldToCellCenter(probe.position);
        result.distance = probe.distance / this->cellSize_;
        result.value = ToCellValue(probe.value);
    } else {
        result.distance = -1.0f;
        result.cell = Vec2f();
        result.value = 0;
    }
    return result;
}

template <class Base, class T>
GridProbe ImageGridAccessImpl<Base, T>::ProbeFromGrid(const CellProbe& probe) const
{
    GridProbe result;
    result.direction = Vec3f(probe.direction.x, 0.0f, probe.direction.y);
    result.direction.Normalize();
    if (probe.distance >= 0.0f) {
        result.position = CellToWorld(probe.cell);
        result.distance = probe.distance * this->cellSize_;
        result.value = static_cast<float>(ToDistance(static_cast<T>(probe.value)));
    } else {
        result.Reset();
    }
    return result;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::StepDirection(int direction, int& column, int& row)
{
    switch (direction) {
    case 0: ++column; return true;
    case 1: ++column; ++row; return true;
    case 2: ++row; return true;
    case 3: --column; ++row; return true;
    case 4: --column; return true;
    case 5: --column; --row; return true;
    case 6: --row; return true;
    case 7: ++column; --row; return true;
    default: return false;
    }
}

template class ImageGridAccessImpl<ObstacleImageGridAccess, unsigned short>;
template class ImageGridAccessImpl<ObstacleImageGridAccess, unsigned int>;
template class ImageGridAccessImpl<ApproachImageGridAccess, unsigned short>;
template class ImageGridAccessImpl<ApproachImageGridAccess, unsigned int>;

}  // namespace geometry
