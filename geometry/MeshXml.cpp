// The mesh's XML form ("Vertices" and "Faces", or the older "Triangles") and
// the building of a mesh from loose triangles by welding their corners.

#include "geometry/MeshGeometry.h"

#include "core/Exception.h"
#include "core/Parse.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/SpatialSet.h"

#include <memory>
#include <string>
#include <utility>

namespace geometry {

namespace {

constexpr double kTriangleWeldTolerance = 1e-6;

}  // namespace

bool MeshGeometry::WriteXml(xml::Group* group) const
{
    if (!TransformableGeometry::WriteXml(group)) return false;

    std::vector<double> coordinates;
    coordinates.reserve(3 * vertices_.size());
    for (const Vec3d& v : vertices_) {
        coordinates.push_back(v.x);
        coordinates.push_back(v.y);
        coordinates.push_back(v.z);
    }
    // A real list is written with six decimals and the kind code 2.
    group->AddElement(std::make_unique<xml::Element>("Vertices", coordinates));

    std::vector<int> indices;
    indices.reserve(3 * faces_.size());
    for (const MeshFace& f : faces_) {
        indices.push_back(f.vertex0);
        indices.push_back(f.vertex1);
        indices.push_back(f.vertex2);
    }
    group->AddElement(std::make_unique<xml::Element>("Faces", indices));
    return true;
}

bool MeshGeometry::ReadXml(const xml::Group* group)
{
    if (!TransformableGeometry::ReadXml(group)) return false;

    const xml::Element* vertexElement = group->GetElement("Vertices", false);
    const xml::Element* faceElement = group->GetElement("Faces", false);
    if (vertexElement != nullptr && faceElement != nullptr) {
        // Coordinates go through single precision, as they always have: a
        // read coordinate keeps about seven significant digits.
        std::vector<float> coordinates;
        ParseFloatList(vertexElement->GetValue(), ',', 0.0f, coordinates);
        std::vector<Vec3d> vertices;
        vertices.reserve(coordinates.size() / 3);
        for (size_t i = 0; i + 2 < coordinates.size(); i += 3) {
            vertices.emplace_back(coordinates[i], coordinates[i + 1], coordinates[i + 2]);
        }

        std::vector<int> indices;
        ParseIntList(faceElement->GetValue(), ',', 0, indices);
        std::vector<std::array<int32_t, 3>> triples;
        triples.reserve(indices.size() / 3);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            triples.push_back({indices[i], indices[i + 1], indices[i + 2]});
        }
        // A file from elsewhere may name vertices that do not exist; every
        // later query indexes the vertex list with these, so such a mesh is
        // refused whole and this mesh keeps what it held.
        S_CheckFaceIndices(triples, vertices.size(), "read from the XML group");

        vertices_ = std::move(vertices);
        SetFacesFromTriples(triples);
        return true;
    }

    const xml::Element* triangleElement = group->GetElement("Triangles", false);
    if (triangleElement != nullptr) {
        std::vector<Tri3d> triangles;
        ParseTri3dList(triangleElement->GetValue(), ',', Tri3d(), triangles);
        SetFromTriangles(triangles, kTriangleWeldTolerance);
        return true;
    }
    return false;
}

void MeshGeometry::SetFromTriangles(const std::vector<Tri3d>& triangles, double tolerance)
{
    std::vector<Vec3d> corners;
    corners.reserve(3 * triangles.size());
    for (const Tri3d& t : triangles) {
        corners.push_back(t.first);
        corners.push_back(t.second);
        corners.push_back(t.third);
    }
    const opensolid::SpatialSet<Vec3d> cornerSet(std::move(corners));
    std::vector<int64_t> representativeOf;
    const auto representatives = cornerSet.MergeWithinTolerance(representativeOf, tolerance);

    std::vector<Vec3d> vertices;
    vertices.reserve(representatives.size());
    for (const auto& r : representatives) vertices.push_back(r.point);

    std::vector<std::array<int32_t, 3>> triples;
    triples.reserve(triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        triples.push_back({static_cast<int32_t>(representativeOf[3 * i]),
                           static_cast<int32_t>(representativeOf[3 * i + 1]),
                           static_cast<int32_t>(representativeOf[3 * i + 2])});
    }
    vertices_ = std::move(vertices);
    SetFacesFromTriples(triples);
}

}  // namespace geometry
