// Grid images: colouring a grid and writing it as a PNG file.

#include "core/Exception.h"
#include "geometry/grids/ImageGridAccessInstances.h"

namespace geometry {

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::WriteImageWithOverlays(const std::string& /*path*/, const ImageFlags& /*flags*/,
                                                          const std::vector<GridCorner>& /*corners*/,
                                                          const GridOutline& /*outline*/) const
{
    throw zr::Exception("Writing grid images is not available in this build.");
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::WriteImage(const std::string& /*path*/, bool /*fitToValues*/) const
{
    throw zr::Exception("Writing grid images is not available in this build.");
}

#define QX_INSTANTIATE_IMAGE(Base, T)                                                                          \
    template void ImageGridAccessImpl<Base, T>::WriteImageWithOverlays(                                       \
        const std::string&, const ImageFlags&, const std::vector<GridCorner>&, const GridOutline&) const;     \
    template void ImageGridAccessImpl<Base, T>::WriteImage(const std::string&, bool) const;
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_IMAGE)

}  // namespace geometry
