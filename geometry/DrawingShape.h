#pragma once

#include <string>

#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/LineSeg3d.h"

namespace geometry {

/// One shape of a drawing, as the component queries hand it out.
///
/// The default shape has the kind Invalid, a zero segment, the empty bounding
/// box and an empty text; geometries without drawing shapes answer it.
class DrawingShape {
public:
    enum Kind {
        Invalid = 0,
        Line = 1,
    };

    /// The invalid shape.
    DrawingShape() = default;
    /// A line shape holding the segment; its box holds both ends.
    explicit DrawingShape(const LineSeg3d& segment);

    Kind GetKind() const { return kind_; }
    /// The line of a line shape; the zero segment otherwise.
    const LineSeg3d& GetSegment() const { return segment_; }
    const BoundingBox3d& GetBoundingBox() const { return bounds_; }
    const std::string& GetText() const { return text_; }

private:
    Kind kind_ = Invalid;
    LineSeg3d segment_;
    BoundingBox3d bounds_;
    std::string text_;
};

}  // namespace geometry
