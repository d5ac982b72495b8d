#include "core/UnitVectors.h"

const Vec3d& UnitVectorY()
{
    static const Vec3d S_unitY(0.0, 1.0, 0.0);
    return S_unitY;
}
