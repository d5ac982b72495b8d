#include "geometry/Quad3d.h"

#include "core/Tri3d.h"

std::vector<Tri3d> Quad3d::Triangulate() const
{
    return {Tri3d(corners[0], corners[1], corners[2]), Tri3d(corners[0], corners[2], corners[3])};
}
