#include "geometry/Transformable.h"

#include "core/Matrix4d.h"
#include "core/Quat.h"
#include "core/Vec3d.h"
#include "geometry/Axis3d.h"

namespace geometry {

namespace {

Matrix4d RotationMatrix(const Quat& rotation)
{
    Matrix4d m;
    m.SetRotation(rotation);
    return m;
}

Quat AxisRotation(const Axis3d& axis, double angle)
{
    // MakeRotate scales the axis to unit length and gives the identity for an
    // axis shorter than 1e-7, so a degenerate axis rotates nothing.
    Quat rotation;
    rotation.MakeRotate(angle, axis.direction);
    return rotation;
}

}  // namespace

bool Transformable::SupportsFreeformEditing() const { return false; }
bool Transformable::CanDeleteComponents(const ComponentList& /*components*/) const { return false; }
bool Transformable::CanSplitComponents(const ComponentList& /*components*/) const { return false; }
bool Transformable::CanGrowComponents(const ComponentList& /*components*/) const { return false; }
bool Transformable::IsMeshBased() const { return false; }
bool Transformable::CanCut() const { return false; }
bool Transformable::CanCutComponents(const ComponentList& /*components*/) const { return false; }
bool Transformable::CanSetEdgeLengths(const ComponentList& /*components*/) const { return true; }

void Transformable::RotateAboutAxis(const Axis3d& axis, double angle)
{
    TransformAbout(axis.origin, RotationMatrix(AxisRotation(axis, angle)));
}

void Transformable::RotateComponentsAboutAxis(const ComponentList& components, const Axis3d& axis,
                                              double angle)
{
    TransformComponentsAbout(components, axis.origin, RotationMatrix(AxisRotation(axis, angle)));
}

void Transformable::RotateAbout(const Vec3d& centre, const Quat& rotation)
{
    TransformAbout(centre, RotationMatrix(rotation));
}

void Transformable::RotateComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                          const Quat& rotation)
{
    TransformComponentsAbout(components, centre, RotationMatrix(rotation));
}

}  // namespace geometry
