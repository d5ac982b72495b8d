#pragma once

namespace geometry {

/// The enumerations shared by every geometry kind; `Geometry` derives from
/// this empty class so kinds name the values without qualification.
class GeometryEnums {
public:
    /// Component kinds. They are single bits so that a set of kinds is passed
    /// as one int mask (for example `Vertex | Edge`).
    enum ComponentKind : int {
        Whole = 1,           ///< the whole geometry (the index is not used)
        Vertex = 2,          ///< meshes, polylines, points, viewpoints, cuboids
        Edge = 4,            ///< meshes, line strips, cuboids
        CurveSegment = 8,    ///< Bezier curves
        Face = 16,           ///< mesh triangles
        DrawingPoint = 32,   ///< drawings
        DrawingShapeKind = 64,  ///< drawings (named apart from the class DrawingShape)
        DrawingRegion = 128,    ///< drawings
        QuadSide = 256,      ///< the six sides of a cuboid (index 0 to 5)
    };
};

}  // namespace geometry
