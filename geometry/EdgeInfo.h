#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/Ellipse3d.h"
#include "geometry/EllipseArc3d.h"
#include "geometry/LineSeg3d.h"
#include "geometry/SplineImpl.h"

/// One curve-like component of a geometry as a 3-D curve object: a segment,
/// a full ellipse, an elliptic arc or a rational B-spline, or (kind Fixed)
/// just a given length, box and label. At most the pointer that matches
/// `kind` is set. The curve objects are immutable and shared by copies.
///
/// Length, bounding box and label are computed on first request and kept in
/// the mutable cache fields, so one record must not be asked from two threads
/// at once; copies share only the immutable curve objects.
struct EdgeInfo {
    enum Kind : std::int32_t {
        KindInvalid = 0,
        KindFixed = 1,
        KindLineSegment = 2,
        KindEllipse = 3,
        KindEllipseArc = 4,
        KindSpline = 5,
    };

    std::int32_t kind = KindInvalid;
    std::shared_ptr<const LineSeg3d> line;
    std::shared_ptr<const Ellipse3d> ellipse;
    std::shared_ptr<const EllipseArc3d> arc;
    std::shared_ptr<const geometry::SplineImpl<Vec3d>> spline;

    mutable bool lengthValid = false;
    mutable double length = 0.0;  ///< never negative once computed
    mutable bool boxValid = false;
    mutable BoundingBox3d box;    ///< empty until computed
    mutable bool labelValid = false;
    mutable std::string label;

    /// The length of the curve (absolute, for arcs running backwards); kinds
    /// Invalid and Fixed return the stored length without marking it valid.
    /// A spline that cannot be evaluated throws zr::Exception.
    double GetLength() const;
    /// Fills the length cache as GetLength does.
    void UpdateLength() const;

    /// The bounding box: of the end points, of the ellipse, of the arc's 49
    /// samples, or of the spline's control points (which holds the curve when
    /// all weights are positive). Kinds Invalid and Fixed return the stored box.
    const BoundingBox3d& GetBoundingBox() const;
    void UpdateBoundingBox() const;

    /// The display label: "5.000m (H:3.000, V:4.000)" for a segment (H is
    /// the horizontal length in x and z, V the vertical in y), "<length>m" for
    /// the curves; translated in "ctxDefault". Kinds Invalid and Fixed return
    /// the stored label.
    const std::string& GetLabel() const;
    void UpdateLabel() const;
};

// Builders, meant for a freshly made default record: each sets the kind,
// stores a new copy of the curve and resets the other pointers, leaving the
// cached values as they are.
void MakeLineSegmentComponent(EdgeInfo& info, const LineSeg3d& segment);
void MakeEllipseComponent(EdgeInfo& info, const Ellipse3d& ellipse);
void MakeEllipseArcComponent(EdgeInfo& info, const EllipseArc3d& arc);
void MakeSplineComponent(EdgeInfo& info, const geometry::SplineImpl<Vec3d>& spline);

/// Kind Fixed: no curve, the length, box and label given and marked valid.
void MakeFixedComponent(EdgeInfo& info, double length, const BoundingBox3d& box,
                        const std::string& label);
