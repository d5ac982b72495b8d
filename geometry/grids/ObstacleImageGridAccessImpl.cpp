#include "geometry/grids/ObstacleImageGridAccessImpl.h"

#include "geometry/grids/CellValueConversion.h"

namespace geometry {

template <class T>
ObstacleImageGridAccessImpl<T>::~ObstacleImageGridAccessImpl() = default;

template <class T>
ObstacleImageGridAccessImpl<T>* ObstacleImageGridAccessImpl<T>::Clone() const
{
    return new ObstacleImageGridAccessImpl(*this);
}

template <class T>
CellProbe ObstacleImageGridAccessImpl<T>::ProbeToGrid(const GridProbe& probe) const
{
    CellProbe result = ImageGridAccessImpl<ObstacleImageGridAccess, T>::ProbeToGrid(probe);
    if (probe.distance >= 0.0f) {
        // Obstacle probes carry clearances in cells, not in value-scale units.
        result.value = TruncateToCell<T>(static_cast<double>(probe.value / this->cellSize_));
    }
    return result;
}

template <class T>
GridProbe ObstacleImageGridAccessImpl<T>::ProbeFromGrid(const CellProbe& probe) const
{
    GridProbe result = ImageGridAccessImpl<ObstacleImageGridAccess, T>::ProbeFromGrid(probe);
    if (probe.distance >= 0.0f) {
        result.value = static_cast<float>(static_cast<T>(probe.value)) * this->cellSize_;
    }
    return result;
}

template class ObstacleImageGridAccessImpl<unsigned short>;
template class ObstacleImageGridAccessImpl<unsigned int>;

}  // namespace geometry
