#include "geometry/PlaneFrame.h"

PlaneFrame::PlaneFrame(const Vec3d& origin_, const Vec3d& e1_, const Vec3d& e2_)
    : origin(origin_),
      e1(e1_),
      e2(e2_),
      normal(e1_.y * e2_.z - e1_.z * e2_.y, e1_.z * e2_.x - e1_.x * e2_.z, e1_.x * e2_.y - e1_.y * e2_.x),
      handedness(1)
{
}
