#pragma once

#include "core/Vec3f.h"
#include "geometry/TransformableGeometry.h"

namespace geometry {

class BezierGeometry;
class PipeGeometry;
class PolylineGeometry;
class WaitSpaceGoalGeometry;

/// An open curve in space, evaluated by arc length or by a normalised
/// parameter from 0 (start) to 1 (end). Evaluation works in single precision
/// (`Vec3f`) while concrete curves store their points in double precision.
///
/// The total length is 0 in a new curve and is kept up to date only by the
/// change hooks of the concrete kinds.
class CurveGeometry : public TransformableGeometry {
public:
    CurveGeometry() = default;
    /// Copies the total length; the copy starts unshared.
    CurveGeometry(const CurveGeometry& other) = default;
    CurveGeometry& operator=(const CurveGeometry& other) = default;
    ~CurveGeometry() override;

    CurveGeometry* AsCurveGeometry() override;
    const CurveGeometry* AsCurveGeometry() const override;

    // Own virtual operations, in table order. The down-casts answer null here.
    virtual PolylineGeometry* AsPolylineGeometry();
    virtual const PolylineGeometry* AsPolylineGeometry() const;
    virtual PipeGeometry* AsPipeGeometry();
    virtual const PipeGeometry* AsPipeGeometry() const;
    virtual BezierGeometry* AsBezierGeometry();
    virtual const BezierGeometry* AsBezierGeometry() const;
    virtual WaitSpaceGoalGeometry* AsWaitSpaceGoalGeometry();
    virtual const WaitSpaceGoalGeometry* AsWaitSpaceGoalGeometry() const;

    virtual Vec3f GetPointAtDistance(double distance) const = 0;
    virtual Vec3f GetPointAtParameter(double t) const = 0;
    /// GetPointAtParameter(0).
    virtual Vec3f GetStartPoint() const;
    /// GetPointAtParameter(1).
    virtual Vec3f GetEndPoint() const;
    /// Unit direction of the curve at the arc length.
    virtual Vec3f GetDirectionAtDistance(double distance) const = 0;
    virtual Vec3f GetDirectionAtParameter(double t) const = 0;
    /// GetDirectionAtParameter(0).
    virtual Vec3f GetStartDirection() const;
    /// GetDirectionAtParameter(1).
    virtual Vec3f GetEndDirection() const;
    /// GetNearestParameter(point, 0, 1).
    virtual double GetNearestParameter(const Vec3f& point) const;
    /// The parameter within [tFrom, tTo] of the curve point nearest the point.
    virtual double GetNearestParameter(const Vec3f& point, double tFrom, double tTo) const = 0;
    /// Runs the curve the other way.
    virtual void Reverse() = 0;

    /// The arc length of the whole curve.
    double GetTotalLength() const { return totalLength_; }

protected:
    double totalLength_ = 0.0;
};

}  // namespace geometry
