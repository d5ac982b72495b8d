// Moving the mesh's vertices: translation, scaling about a point and along an
// axis, and the general matrix transform, for the whole mesh or for the
// vertices a component list touches. Faces and edges keep their indices.

#include "geometry/MeshGeometry.h"

#include "geometry/Axis3d.h"
#include "geometry/PointTransforms.h"

namespace geometry {

template <class Move>
void MeshGeometry::MoveAllVertices(Move&& move)
{
    for (Vec3d& v : vertices_) v = move(v);
    InvalidateCaches();
}

template <class Move>
bool MeshGeometry::MoveComponentVertices(const ComponentList& components, Move&& move)
{
    // Resolved to distinct indices first, so a face listed with one of its
    // edges moves each of its vertices once.
    const std::vector<int> indices = GetVertexIndicesOfComponents(components);
    for (const int i : indices) {
        Vec3d& v = vertices_[static_cast<size_t>(i)];
        v = move(v);
    }
    return !indices.empty();
}

void MeshGeometry::Translate(const Vec3d& offset)
{
    MoveAllVertices([&](const Vec3d& p) { return p + offset; });
}

void MeshGeometry::TranslateComponents(const ComponentList& components, const Vec3d& offset)
{
    MoveComponentVertices(components, [&](const Vec3d& p) { return p + offset; });
    InvalidateCaches();
}

void MeshGeometry::ScaleAbout(const Vec3d& centre, double factor)
{
    MoveAllVertices([&](const Vec3d& p) { return (p - centre) * factor + centre; });
}

void MeshGeometry::ScaleComponentsAbout(const ComponentList& components, const Vec3d& centre, double factor)
{
    MoveComponentVertices(components, [&](const Vec3d& p) { return (p - centre) * factor + centre; });
    InvalidateCaches();
}

void MeshGeometry::ScaleAlong(const Axis3d& axis, double factor)
{
    MoveAllVertices([&](const Vec3d& p) { return ScalePointAlong(p, axis, factor); });
}

void MeshGeometry::ScaleComponentsAlong(const ComponentList& components, const Axis3d& axis, double factor)
{
    MoveComponentVertices(components, [&](const Vec3d& p) { return ScalePointAlong(p, axis, factor); });
    InvalidateCaches();
}

void MeshGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& m)
{
    MoveAllVertices([&](const Vec3d& p) { return TransformPointAbout(p, centre, m); });
}

void MeshGeometry::TransformComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                            const Matrix4d& m)
{
    if (MoveComponentVertices(components, [&](const Vec3d& p) { return TransformPointAbout(p, centre, m); })) {
        InvalidateCaches();
    }
}

}  // namespace geometry
