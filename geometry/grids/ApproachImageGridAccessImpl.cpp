#include "geometry/grids/ApproachImageGridAccessImpl.h"

namespace geometry {

template <class T>
ApproachImageGridAccessImpl<T>::~ApproachImageGridAccessImpl() = default;

template <class T>
ApproachImageGridAccessImpl<T>* ApproachImageGridAccessImpl<T>::Clone() const
{
    return new ApproachImageGridAccessImpl(*this);
}

template <class T>
CellProbe ApproachImageGridAccessImpl<T>::ProbeToGrid(const GridProbe& probe) const
{
    return ImageGridAccessImpl<ApproachImageGridAccess, T>::ProbeToGrid(probe);
}

template <class T>
GridProbe ApproachImageGridAccessImpl<T>::ProbeFromGrid(const CellProbe& probe) const
{
    return ImageGridAccessImpl<ApproachImageGridAccess, T>::ProbeFromGrid(probe);
}

template class ApproachImageGridAccessImpl<unsigned short>;
template class ApproachImageGridAccessImpl<unsigned int>;

}  // namespace geometry
