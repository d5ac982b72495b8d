#pragma once

#include "core/Matrix4Fwd.h"
#include "geometry/ComponentID.h"

struct Axis3d;
struct Vec3d;
class Plane3d;
class Quat;

namespace geometry {

/// The operations by which a geometry, or anything that holds geometry (a
/// scene object's body), is moved, scaled, rotated, mirrored, flattened,
/// split, grown, cut, deleted in parts and edited by edge length. Each comes
/// in a whole form and in a form that acts on a list of components; entries
/// whose index is out of range for their kind are ignored by every kind.
///
/// Capability queries answer false (`CanSetEdgeLengths` true) by default; a
/// kind that cannot do an operation leaves its editing form doing nothing.
///
/// `TransformAbout` contract for every point p a kind transforms: with
/// d = p - centre and m(r, k) the element in row r, column k, the row vector
/// (d, 1) is multiplied by m and divided by its fourth component, and the
/// result is added to the centre; the last row carries a translation.
///
/// Nothing is deleted through this interface, so its destructor is protected
/// and not virtual.
class Transformable {
public:
    /// Moves everything by the offset.
    virtual void Translate(const Vec3d& offset) = 0;
    virtual void TranslateComponents(const ComponentList& components, const Vec3d& offset) = 0;
    /// p -> centre + factor (p - centre).
    virtual void ScaleAbout(const Vec3d& centre, double factor) = 0;
    virtual void ScaleComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                      double factor) = 0;
    /// p -> p + (factor - 1) ((p - origin) . d) d, d the axis direction.
    virtual void ScaleAlong(const Axis3d& axis, double factor) = 0;
    virtual void ScaleComponentsAlong(const ComponentList& components, const Axis3d& axis,
                                      double factor) = 0;
    /// See the class comment for the point mapping.
    virtual void TransformAbout(const Vec3d& centre, const Matrix4d& m) = 0;
    virtual void TransformComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                          const Matrix4d& m) = 0;
    /// Reflects every point in the plane.
    virtual void MirrorAcross(const Plane3d& plane) = 0;
    virtual void MirrorComponentsAcross(const ComponentList& components, const Plane3d& plane) = 0;
    /// Moves the whole along the normal so that its centroid lies in the plane
    /// p . normal / |normal| = height; moves, and answers true, only when that
    /// offset is longer than 1e-6.
    virtual bool FlattenPosition(const Vec3d& normal, double height) = 0;
    virtual bool FlattenComponentsPosition(const ComponentList& components, const Vec3d& normal,
                                           double height) = 0;

    virtual bool SupportsFreeformEditing() const;
    virtual bool CanDeleteComponents(const ComponentList& components) const;
    virtual bool CanSplitComponents(const ComponentList& components) const;
    virtual bool CanGrowComponents(const ComponentList& components) const;
    virtual bool IsMeshBased() const;

    /// True when deleting these components would leave nothing, so the caller
    /// removes the whole instead.
    virtual bool DeletesWholeGeometry(const ComponentList& components) const = 0;
    virtual void DeleteComponents(const ComponentList& components) = 0;
    /// Returns the components created.
    virtual ComponentList SplitComponents(const ComponentList& components) = 0;
    /// Returns the components created.
    virtual ComponentList GrowComponents(const ComponentList& components, const Vec3d& offset) = 0;

    virtual bool CanCut() const;
    virtual bool CanCutComponents(const ComponentList& components) const;
    /// Splits the geometry along the plane.
    virtual void Cut(const Plane3d& plane) = 0;
    /// Cuts the listed components and updates the list.
    virtual void CutComponents(ComponentList& components, const Plane3d& plane) = 0;

    virtual bool CanSetEdgeLengths(const ComponentList& components) const;
    /// Moves vertices so that the listed edges get the length; true when
    /// anything moved.
    virtual bool SetEdgeLengths(const ComponentList& components, double length) = 0;

    // Rotation helpers (angles in radians). The axis forms rotate about the
    // axis direction scaled to unit length, centred on the axis origin; an
    // axis shorter than 1e-7 gives the identity, so nothing rotates.
    void RotateAboutAxis(const Axis3d& axis, double angle);
    void RotateComponentsAboutAxis(const ComponentList& components, const Axis3d& axis, double angle);
    void RotateAbout(const Vec3d& centre, const Quat& rotation);
    void RotateComponentsAbout(const ComponentList& components, const Vec3d& centre,
                               const Quat& rotation);

protected:
    Transformable() = default;
    Transformable(const Transformable&) = default;
    Transformable& operator=(const Transformable&) = default;
    ~Transformable() = default;
};

}  // namespace geometry
