#pragma once

#include <vector>

#include "core/Vec3d.h"
#include "geometry/CurveGeometry.h"

namespace geometry {

class LineStripGeometry;

/// A curve defined by an ordered list of vertices (vertex 0 is the start;
/// edge i runs from vertex i to vertex i + 1). The list may be empty and may
/// repeat points; there is no closed flag.
///
/// This class owns the vertices and does all vertex-level work once for every
/// kind: vertex editing, the transforms, vertex picking, equality, reversal
/// and the XML form. Each change is reported, after the list has changed, to
/// the concrete kind through the change hooks, so it can keep its derived
/// data (segment lengths, total length, bounds) up to date: narrow edits
/// report narrow hooks, general transforms `OnVerticesChanged` and
/// `UpdateBounds`.
///
/// Vertex indices passed to `SetVertex`, `InsertVertex`, `TranslateVertex`
/// and `RemoveVertex` are the caller's to keep in range (for insertion 0 to
/// the count); the exported interface checks them first. Component lists are
/// checked: entries outside the vertex list are skipped.
class PolylineGeometry : public CurveGeometry {
public:
    PolylineGeometry() = default;
    PolylineGeometry(const PolylineGeometry& other) = default;
    PolylineGeometry& operator=(const PolylineGeometry& other) = default;
    ~PolylineGeometry() override;

    PolylineGeometry* AsPolylineGeometry() override;
    const PolylineGeometry* AsPolylineGeometry() const override;

    // Own virtual operations, in table order.
    virtual LineStripGeometry* AsLineStripGeometry();
    virtual const LineStripGeometry* AsLineStripGeometry() const;
    virtual void SetVertex(int index, const Vec3d& point);
    /// Replaces the whole list (moved in), unless it is this curve's own list.
    virtual void SetVertices(std::vector<Vec3d> vertices);
    /// Inserts before vertex `index` (at the end when it equals the count).
    virtual void InsertVertex(int index, const Vec3d& point);
    /// Whether vertex `index` counts as inside the selection beam.
    virtual bool IsVertexInPickBeam(int index, const PickBeam& beam) const = 0;
    /// Whether the ray hits vertex `index`; writes the hit point and the
    /// vertex position when asked.
    virtual bool GetVertexHit(int index, const PickRay& ray, Vec3d* hitPoint,
                              Vec3d* vertexPoint) const = 0;
    /// Radius of the sphere that stands for a vertex.
    virtual double GetVertexRadius() const = 0;

    // Change hooks, called after the vertex list changed.
    virtual void OnVerticesChanged() = 0;
    virtual void OnVertexInserted(int index) = 0;
    virtual void OnVertexMoved(int index, const Vec3d& delta) = 0;
    virtual void OnVertexRemoved(int index) = 0;
    virtual void OnTranslated(const Vec3d& delta) = 0;
    virtual void OnScaledAbout(const Vec3d& centre, double factor) = 0;
    virtual void UpdateBounds() = 0;
    virtual void ExtendBounds(const Vec3d& point) = 0;
    virtual void TranslateBounds(const Vec3d& delta) = 0;

    // Root operations.
    /// Writes "GeometryType", then the group "CurveData" holding "RawPoints":
    /// every coordinate x0, y0, z0, x1, ... with six decimals, "[]" when empty.
    bool WriteXml(xml::Group* group) const override;
    /// Resets the total length, then reads "CurveData"/"RawPoints" in triples
    /// (one or two numbers left over are dropped; items that are not finite
    /// numbers read as 0) and stores them with `SetVertices`. Throws
    /// zr::Exception "Unable to read curve data." without "CurveData".
    bool ReadXml(const xml::Group* group) override;
    /// The vertex for an existing vertex component, else the zero vector.
    Vec3d GetComponentPoint(const ComponentID& component) const override;
    void ForEachVertex(const VertexCallback& callback) const override;
    bool HasVertices() const override;
    /// Same structure and every vertex within a squared distance of
    /// `tolerance` of the other's vertex of the same index.
    bool IsEqual(const Geometry* other, double tolerance) const override;

    // Curve operations.
    /// The first vertex in single precision; zero for an empty curve.
    Vec3f GetStartPoint() const override;
    /// The last vertex in single precision; zero for an empty curve.
    Vec3f GetEndPoint() const override;
    void Reverse() override;

    // Transforms.
    void Translate(const Vec3d& offset) override;
    void TranslateComponents(const ComponentList& components, const Vec3d& offset) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const ComponentList& components, const Vec3d& centre,
                              double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const ComponentList& components, const Axis3d& axis,
                              double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& m) override;
    void TransformComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                  const Matrix4d& m) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const ComponentList& components, const Plane3d& plane) override;
    bool FlattenPosition(const Vec3d& normal, double height) override;
    bool FlattenComponentsPosition(const ComponentList& components, const Vec3d& normal,
                                   double height) override;

    // Vertex editing.
    void AppendVertex(const Vec3d& point);
    void PrependVertex(const Vec3d& point);
    void RemoveVertex(int index);
    void TranslateVertex(int index, const Vec3d& delta);
    const std::vector<Vec3d>& GetVertices() const { return vertices_; }

    /// One vertex component (-1, 2, -1, i) per index, in the given order.
    static ComponentList MakeVertexComponentIDs(const std::vector<int>& indices);
    /// Vertices named by the list (a vertex its index, an edge or curve
    /// segment its two ends, other kinds nothing), ascending without repeats.
    /// Indices are not checked against any curve.
    static std::vector<int> GetVertexIndicesOfComponents(const ComponentList& components);

    // Vertex parts of picking, for the concrete kinds.
    /// One hit per vertex that the ray hits, in vertex order; empty when the
    /// ray cannot reach the bounding box.
    std::vector<ComponentHit> GetVertexHits(const PickRay& ray) const;
    /// The index of the vertex hit nearest the line of sight, or -1.
    int GetNearestVertexHit(const PickRay& ray, Vec3d* hitPoint, Vec3d* vertexPoint) const;
    /// Ascending indices of the vertices inside the beam.
    std::vector<int> GetVertexIndicesInPickBeam(const PickBeam& beam) const;

protected:
    std::vector<Vec3d> vertices_;

private:
    /// The vertex indices named by the list that exist in this curve.
    std::vector<int> ExistingVertexIndices(const ComponentList& components) const;
};

}  // namespace geometry
