#include "geometry/DrawingShape.h"

namespace geometry {

DrawingShape::DrawingShape(const LineSeg3d& segment) : kind_(Line), segment_(segment)
{
    bounds_.Extend(segment.start);
    bounds_.Extend(segment.end);
}

}  // namespace geometry
