#pragma once

#include "geometry/grids/ImageGridAccessImpl.h"

namespace geometry {

/// The final approach accessor, over 16-bit or 32-bit cells; probe values are
/// in value-scale units (distance to the goal in cells x 10).
template <class T>
class ApproachImageGridAccessImpl final : public ImageGridAccessImpl<ApproachImageGridAccess, T> {
public:
    /// Zero placement, no grid.
    ApproachImageGridAccessImpl() = default;
    /// Copies the placement and deep-copies the grid.
    ApproachImageGridAccessImpl(const ApproachImageGridAccessImpl& other) = default;
    ~ApproachImageGridAccessImpl() override;

    ApproachImageGridAccessImpl* Clone() const override;

    CellProbe ProbeToGrid(const GridProbe& probe) const override;
    GridProbe ProbeFromGrid(const CellProbe& probe) const override;
};

extern template class ApproachImageGridAccessImpl<unsigned short>;
extern template class ApproachImageGridAccessImpl<unsigned int>;

}  // namespace geometry
