// Ray probes on grids.

#include "core/Exception.h"
#include "geometry/grids/ImageGridAccessInstances.h"

namespace geometry {

namespace {

[[noreturn]] void RefuseProbes()
{
    throw zr::Exception("Grid ray probes are not available in this build.");
}

}  // namespace

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindNearestList(const Vec3f&, float, float, std::vector<GridProbe>&)
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindNearest(const Vec3f&, float, float, GridProbe&)
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBestAlongList(const Vec3f&, float, float, bool, bool,
                                                     std::vector<GridProbe>&)
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBestAlong(const Vec3f&, float, float, bool, bool, GridProbe&)
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::MeasureMonotoneRun(const Vec3f&, const Vec3f&, float, float*)
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBlockedCrossing(const Vec3f&, const Vec3f&, Vec3f*, Vec3f*)
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::AdvanceRingProbe(int, int&, int&)
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindFreeAlongRay(const Vec2f&, float, float, CellProbe&) const
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindFreeAlongProbes(const Vec2f&, float, float, std::vector<CellProbe>&) const
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBestAlongRay(const Vec2f&, float, float, bool, bool, CellProbe&) const
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::MeasureRun(const Vec2f&, const Vec2f&, int, float&) const
{
    RefuseProbes();
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindCrossing(const Vec2f&, const Vec2f&, Vec2f*, Vec2f*) const
{
    RefuseProbes();
}

#define QX_INSTANTIATE_PROBES(Base, T)                                                                         \
    template bool ImageGridAccessImpl<Base, T>::FindNearestList(const Vec3f&, float, float,                   \
                                                                std::vector<GridProbe>&);                     \
    template bool ImageGridAccessImpl<Base, T>::FindNearest(const Vec3f&, float, float, GridProbe&);          \
    template bool ImageGridAccessImpl<Base, T>::FindBestAlongList(const Vec3f&, float, float, bool, bool,     \
                                                                  std::vector<GridProbe>&);                   \
    template bool ImageGridAccessImpl<Base, T>::FindBestAlong(const Vec3f&, float, float, bool, bool,         \
                                                              GridProbe&);                                    \
    template bool ImageGridAccessImpl<Base, T>::MeasureMonotoneRun(const Vec3f&, const Vec3f&, float, float*); \
    template bool ImageGridAccessImpl<Base, T>::FindBlockedCrossing(const Vec3f&, const Vec3f&, Vec3f*,       \
                                                                    Vec3f*);                                  \
    template bool ImageGridAccessImpl<Base, T>::AdvanceRingProbe(int, int&, int&);                            \
    template bool ImageGridAccessImpl<Base, T>::FindFreeAlongRay(const Vec2f&, float, float, CellProbe&) const; \
    template bool ImageGridAccessImpl<Base, T>::FindFreeAlongProbes(const Vec2f&, float, float,               \
                                                                    std::vector<CellProbe>&) const;           \
    template bool ImageGridAccessImpl<Base, T>::FindBestAlongRay(const Vec2f&, float, float, bool, bool,      \
                                                                 CellProbe&) const;                           \
    template bool ImageGridAccessImpl<Base, T>::MeasureRun(const Vec2f&, const Vec2f&, int, float&) const;    \
    template bool ImageGridAccessImpl<Base, T>::FindCrossing(const Vec2f&, const Vec2f&, Vec2f*, Vec2f*) const;
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_PROBES)

}  // namespace geometry
