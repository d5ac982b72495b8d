// Whole-grid value rules and merging of surface maps.

#include "core/Exception.h"
#include "geometry/grids/ImageGridAccessInstances.h"

namespace geometry {

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::ReplaceAnyRange(double /*low*/, double /*high*/, double /*newDistance*/)
{
    throw zr::Exception("Replacing any range of grid values is not available in this build.");
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::MergeFromMaps(const SurfaceMap& /*map*/, const SurfaceMap* /*first*/,
                                                 const SurfaceMap* /*second*/, double /*insideDistance*/,
                                                 double /*outsideDistance*/)
{
    throw zr::Exception("Merging surface maps is not available in this build.");
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::MergeFromMapList(const SurfaceMap& /*map*/, std::vector<const SurfaceMap*> /*maps*/,
                                                    double /*insideDistance*/, double /*outsideDistance*/)
{
    throw zr::Exception("Merging surface maps is not available in this build.");
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::CopyFromMap(const SurfaceMap& /*map*/)
{
    throw zr::Exception("Copying a surface map's coverage is not available in this build.");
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
