#pragma once

#include "core/Vec2d.h"
#include "core/Vec3d.h"

#include <vector>

struct Tri3d;

/// A plane of the three-dimensional geometry: a normal, a point on the plane
/// and the offset d of the plane equation normal · p + d = 0.
///
/// The fields are set together by the constructors and never reconciled
/// afterwards: `ReflectPoint` and `IntersectRay` use the origin, everything
/// built on the signed distance uses d. Every operation that needs a distance
/// goes through the virtual `GetSignedDistance`, so refinements that override
/// it (the axis-aligned planes of the surface maps) take effect inside them.
///
/// A point is "in front" when its signed distance is >= 0 and "behind" when it
/// is < 0. Nothing here throws; degenerate input gives defined results.
class Plane3d {
public:
    /// Results of `ClassifySegment`.
    static constexpr int S_OnPlane = 0;
    static constexpr int S_InFront = 1;
    static constexpr int S_Behind = 2;
    static constexpr int S_CrossesFrontToBack = 3;
    static constexpr int S_CrossesBackToFront = 4;

    /// The horizontal plane through the origin with normal (0, 1, 0) (Y-up).
    Plane3d();
    Plane3d(const Plane3d& other) = default;
    Plane3d& operator=(const Plane3d& other) = default;

    /// The plane through `point` with the given normal scaled to unit length
    /// (a zero normal stays zero); d = −(normal · point).
    Plane3d(const Vec3d& normal, const Vec3d& point);

    virtual ~Plane3d();

    /// normal · p + d; positive on the side the normal points to.
    virtual double GetSignedDistance(const Vec3d& p) const;

    /// Classifies the segment start-end against the plane by the signs of the
    /// distances of its ends (no tolerance): `S_OnPlane` (both exactly 0),
    /// `S_InFront` (both >= 0, so touching from the front counts as in front),
    /// `S_Behind` (both < 0), or a crossing `S_CrossesFrontToBack` /
    /// `S_CrossesBackToFront`. `crossing` is written only for a crossing.
    /// Coincident ends are classified as a point.
    int ClassifySegment(const Vec3d& start, const Vec3d& end, Vec3d& crossing) const;

    /// Appends the pieces of `tri` to `out`: the parts in front only, or with
    /// `keepBack` the parts on both sides (the piece at the lone corner first).
    /// Pieces keep the input winding; degenerate pieces are not removed.
    void ClipTriangle(const Tri3d& tri, std::vector<Tri3d>& out, bool keepBack) const;

    /// `ClipTriangle` of every input triangle in order, all appended to `out`.
    /// `in` and `out` must be different vectors.
    void ClipTriangles(const std::vector<Tri3d>& in, std::vector<Tri3d>& out, bool keepBack) const;

    /// Copies the normal and the offset d.
    void GetEquation(Vec3d& normal, double& d) const;

    /// p − 2 ((p − origin) · normal) normal; assumes a unit normal.
    Vec3d ReflectPoint(const Vec3d& p) const;

    /// v − 2 (v · normal) normal; assumes a unit normal.
    Vec3d ReflectVector(const Vec3d& v) const;

    /// Where the ray from `start` along `direction` meets the plane. False when
    /// the ray is parallel (|normal · direction| <= 1e-6) or the plane lies
    /// behind the start; a start on the plane is a hit. `hit` may be null.
    bool IntersectRay(const Vec3d& start, const Vec3d& direction, Vec3d* hit = nullptr) const;

    const Vec3d& GetNormal() const { return normal_; }
    const Vec3d& GetOrigin() const { return origin_; }
    double GetOffset() const { return offset_; }

protected:
    Vec3d normal_{0.0, 1.0, 0.0};
    Vec3d origin_{0.0, 0.0, 0.0};
    double offset_ = 0.0;
};

/// Expresses w in the basis u, v of a plane: (a, b) with w = a u + b v for the
/// part of w in the plane of u and v (the part along u × v is dropped).
/// Zero-length basis vectors (|.| <= 1e-6) give zero coefficients; parallel u
/// and v give the coefficient along u only.
Vec2d ProjectOntoBasis(const Vec3d& u, const Vec3d& v, const Vec3d& w);
