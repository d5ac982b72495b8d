// Whole-grid value rules and merging of surface maps.

#include "geometry/grids/ImageGridAccessInstances.h"
#include "geometry/grids/SurfaceMap.h"

namespace geometry {

namespace {

// Another map covers a point where its grid holds the point and the cell is
// not unset; it has a distance there when, besides, the cell holds neither
// the blocked value nor any other marker.
bool Covers(const ImageGridAccess& access, const Vec3f& p)
{
    return access.Contains(p) && !access.IsUnsetAt(p);
}

bool HasDistance(const SurfaceMap* map, const Vec3f& p)
{
    if (map == nullptr) {
        return false;
    }
    const ImageGridAccess& access = map->GetAccess();
    return Covers(access, p) && access.HasDistanceAt(p);
}

}  // namespace

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::ReplaceAnyRange(double low, double high, double newDistance)
{
    const T lowValue = ToCellValue(low);
    const T highValue = ToCellValue(high);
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
void ImageGridAccessImpl<Base, T>::MergeFromMaps(const SurfaceMap& map, const SurfaceMap* first,
                                                 const SurfaceMap* second, double insideDistance,
                                                 double outsideDistance)
{
    const T inside = ToCellValue(insideDistance);
    const T outside = ToCellValue(outsideDistance);
    T* cells = Cells();
    const int columns = Columns();
    const int rows = Rows();
    if (!cells) {
        return;
    }
    const ImageGridAccess& main = map.GetAccess();
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const Vec3f p = CellToWorld(Vec2f(static_cast<float>(i), static_cast<float>(j)));
            // The second map counts only where the main map has no surface.
            const bool open = HasDistance(&map, p) || HasDistance(first, p) ||
                              (HasDistance(second, p) && !Covers(main, p));
            cells[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * columns] = open ? inside : outside;
        }
    }
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::MergeFromMapList(const SurfaceMap& map, std::vector<const SurfaceMap*> maps,
                                                    double insideDistance, double outsideDistance)
{
    const T inside = ToCellValue(insideDistance);
    const T outside = ToCellValue(outsideDistance);
    T* cells = Cells();
    const int columns = Columns();
    const int rows = Rows();
    if (!cells) {
        return;
    }
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const Vec3f p = CellToWorld(Vec2f(static_cast<float>(i), static_cast<float>(j)));
            bool open = HasDistance(&map, p);
            for (std::size_t k = 0; !open && k < maps.size(); ++k) {
                open = HasDistance(maps[k], p);
            }
            cells[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * columns] = open ? inside : outside;
        }
    }
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::CopyFromMap(const SurfaceMap& map)
{
    const T blocked = GetBlockedValue();
    const T unset = GetUnsetValue();
    T* cells = Cells();
    const int columns = Columns();
    const int rows = Rows();
    if (!cells) {
        return;
    }
    const ImageGridAccess& other = map.GetAccess();
    const double otherBlocked = other.GetBlockedDistance();
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const Vec3f p = CellToWorld(Vec2f(static_cast<float>(i), static_cast<float>(j)));
            T& cell = cells[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * columns];
            if (!other.Contains(p)) {
                cell = unset;
            } else if (other.GetDistanceAt(p) == otherBlocked) {
                cell = blocked;
            } else if (other.IsUnsetAt(p)) {
                cell = unset;
            }
        }
    }
}

#define QX_INSTANTIATE_RULES(Base, T)                                                                          \
    template void ImageGridAccessImpl<Base, T>::ReplaceAnyRange(double, double, double);                      \
    template void ImageGridAccessImpl<Base, T>::MergeFromMaps(const SurfaceMap&, const SurfaceMap*,           \
                                                              const SurfaceMap*, double, double);             \
    template void ImageGridAccessImpl<Base, T>::MergeFromMapList(const SurfaceMap&, std::vector<const SurfaceMap*>, \
                                                                 double, double);                             \
    template void ImageGridAccessImpl<Base, T>::CopyFromMap(const SurfaceMap&);
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_RULES)

}  // namespace geometry
