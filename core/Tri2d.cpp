#include "core/Tri2d.h"

#include "core/SweepEvent.h"
#include "core/Vec3d.h"
#include "core/VectorHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kThreeHalvesPi = 4.71238898038469;
constexpr double kTwoPi = 6.283185307179586;

bool IsNearZero(double v)
{
    return v >= -kTolerance && v <= kTolerance;
}

bool InUnitRange(double v)
{
    return v >= 0.0 && v <= 1.0;
}

// Twice the area, with the sign opposite to the counter-clockwise convention;
// only its magnitude matters.
double DoubledArea(const Tri2d& t)
{
    return (t.c.x - t.a.x) * (t.b.y - t.a.y) - (t.b.x - t.a.x) * (t.c.y - t.a.y);
}

bool IsDegenerate(const Tri2d& t)
{
    return IsNearZero(DoubledArea(t));
}

bool IsZeroDirection(const LineSeg2d& s)
{
    return s.direction.x == 0.0 && s.direction.y == 0.0;
}

bool IsStrictlyInside(const Tri2d& t, const Vec2d& p)
{
    const Vec3d l = t.GetBarycentric(p);
    return InUnitRange(l.x) && InUnitRange(l.y) && InUnitRange(l.z) && !IsNearZero(l.x) &&
           !IsNearZero(l.y) && !IsNearZero(l.z);
}

// Turning angle at `corner` for SplitQuad: counter-clockwise from the
// previous to the next corner, brought into [-pi/2, 3pi/2].
double QuadCornerAngle(const Vec2d& previous, const Vec2d& corner, const Vec2d& next)
{
    double angle = AngleBetween2d(previous - corner, next - corner, false);
    if (angle > kThreeHalvesPi)
        angle -= kTwoPi;
    return angle;
}

double MinX(const Tri2d& t)
{
    return std::min({t.a.x, t.b.x, t.c.x});
}

double MaxX(const Tri2d& t)
{
    return std::max({t.a.x, t.b.x, t.c.x});
}

}  // namespace

bool Tri2d::operator==(const Tri2d& other) const
{
    return a == other.a && b == other.b && c == other.c;
}

LineSeg2d Tri2d::GetEdge(int edge) const
{
    switch (edge) {
    case 0:
        return LineSeg2d(b, c);
    case 1:
        return LineSeg2d(c, a);
    case 2:
        return LineSeg2d(a, b);
    default:
        return LineSeg2d();
    }
}

void Tri2d::Translate(const Vec2d& offset)
{
    a += offset;
    b += offset;
    c += offset;
}

double Tri2d::GetArea() const
{
    return std::fabs(Cross2d(b - a, c - a) * 0.5);
}

double Tri2d::GetSignedArea() const
{
    return Cross2d(b - a, c - a) * 0.5;
}

bool Tri2d::IsValid() const
{
    return !IsDegenerate(*this);
}

Vec3d Tri2d::GetBarycentric(const Vec2d& p) const
{
    const double det = (a.y - c.y) * (c.x - b.x) + (b.y - c.y) * (a.x - c.x);
    const double l1 = ((b.y - c.y) * (p.x - c.x) + (p.y - c.y) * (c.x - b.x)) / det;
    const double l2 = ((c.y - a.y) * (p.x - c.x) + (p.y - c.y) * (a.x - c.x)) / det;
    return {l1, l2, 1.0 - l1 - l2};
}

Vec2d Tri2d::GetPointFromBarycentric(const Vec3d& w) const
{
    return {w.z * c.x + (w.x * a.x + w.y * b.x), w.z * c.y + (w.x * a.y + w.y * b.y)};
}

Vec2d Tri2d::GetCentroid() const
{
    return {(a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0};
}

bool Tri2d::Contains(const Vec2d& p) const
{
    return IsInsideTriangle(GetBarycentric(p));
}

bool Tri2d::Contains(const Tri2d& other) const
{
    return Contains(other.a) && Contains(other.b) && Contains(other.c);
}

bool Tri2d::Intersects(const LineSeg2d& segment) const
{
    if (Contains(segment.start) || Contains(segment.end))
        return true;
    for (int i = 0; i < 3; ++i)
        if (GetEdge(i).Crosses(segment))
            return true;
    return false;
}

bool Tri2d::Intersects(const Tri2d& other) const
{
    if (Contains(other.a) || Contains(other.b) || Contains(other.c) || other.Contains(a) ||
        other.Contains(b) || other.Contains(c))
        return true;

    int crossings = 0;
    for (int i = 0; i < 3; ++i) {
        const LineSeg2d mine = GetEdge(i);
        for (int j = 0; j < 3; ++j)
            if (mine.Crosses(other.GetEdge(j)) && ++crossings >= 2)
                return true;
    }
    return false;
}

bool Tri2d::ClipSegment(const LineSeg2d& segment, LineSeg2d& result) const
{
    if (IsDegenerate(*this) || IsZeroDirection(segment))
        return false;

    const bool startInside = Contains(segment.start);
    const bool endInside = Contains(segment.end);
    if (!startInside && !endInside) {
        bool crossed = false;
        for (int i = 0; i < 3 && !crossed; ++i)
            crossed = GetEdge(i).Crosses(segment);
        if (!crossed)
            return false;
    }
    if (startInside && endInside) {
        result.CopyFrom(segment);
        return true;
    }

    std::vector<double> params{0.0, 1.0};
    for (int i = 0; i < 3; ++i) {
        const LineSeg2d edge = GetEdge(i);
        double u = 0.0;
        double v = 0.0;
        if (segment.Intersect(edge, u) && edge.Intersect(segment, v) && InUnitRange(u) &&
            InUnitRange(v))
            params.push_back(u);
    }
    std::sort(params.begin(), params.end());
    std::vector<Vec2d> points;
    points.reserve(params.size());
    for (double u : params)
        points.push_back(segment.GetPoint(u));

    // The inside part is the first run of pieces whose midpoints lie strictly
    // inside; a piece along an edge or outside ends it.
    const std::size_t none = points.size();
    std::size_t first = none;
    std::size_t last = none;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Vec2d mid{(points[k - 1].x + points[k].x) * 0.5, (points[k - 1].y + points[k].y) * 0.5};
        const bool inside = IsStrictlyInside(*this, mid);
        if (first == none) {
            if (inside)
                first = k - 1;
        } else if (!inside) {
            last = k - 1;
            break;
        }
    }
    if (first == none)
        return false;
    if (last == none)
        last = points.size() - 1;

    result = LineSeg2d(points[first], points[last]);
    return !IsNearZero(result.length);
}

std::vector<Tri2d> Tri2d::SplitBySegment(const LineSeg2d& cut) const
{
    LineSeg2d clipped;
    if (IsDegenerate(*this) || IsZeroDirection(cut) || !ClipSegment(cut, clipped))
        return {*this};

    const Vec2d p = clipped.start;
    const Vec2d q = clipped.end;

    // The edges P and Q lie on: the nearest edge hit before the middle of PQ
    // and the nearest after it (ties to the higher edge number).
    int startEdge = 0;
    int endEdge = 0;
    bool haveStart = false;
    bool haveEnd = false;
    double startT = 0.0;
    double endT = 0.0;
    for (int i = 0; i < 3; ++i) {
        double t = 0.0;
        if (!clipped.Intersect(GetEdge(i), t))
            continue;
        if (t < 0.5 && (!haveStart || t >= startT)) {
            haveStart = true;
            startT = t;
            startEdge = i;
        }
        if (t > 0.5 && (!haveEnd || t <= endT)) {
            haveEnd = true;
            endT = t;
            endEdge = i;
        }
    }

    std::vector<Tri2d> pieces;
    pieces.reserve(5);
    const auto add = [&pieces](const Vec2d& x, const Vec2d& y, const Vec2d& z) {
        pieces.emplace_back(x, y, z);
    };
    switch (startEdge * 3 + endEdge) {
    case 2 * 3 + 1:
        add(a, b, p), add(a, p, q), add(c, a, q);
        SplitQuad(b, c, q, p, pieces);
        break;
    case 2 * 3 + 0:
        add(b, c, q), add(b, q, p), add(a, b, p);
        SplitQuad(c, a, p, q, pieces);
        break;
    case 1 * 3 + 2:
        add(a, b, q), add(a, q, p), add(c, a, p);
        SplitQuad(b, c, p, q, pieces);
        break;
    case 1 * 3 + 0:
        add(c, a, p), add(c, p, q), add(b, c, q);
        SplitQuad(a, b, q, p, pieces);
        break;
    case 0 * 3 + 2:
        add(b, c, p), add(b, p, q), add(a, b, q);
        SplitQuad(c, a, q, p, pieces);
        break;
    case 0 * 3 + 1:
        add(c, a, q), add(c, q, p), add(b, c, p);
        SplitQuad(a, b, p, q, pieces);
        break;
    default:
        return {*this};
    }

    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), IsDegenerate), pieces.end());
    return pieces;
}

std::vector<Tri2d> Tri2d::Subtract(const Tri2d& other) const
{
    if (IsDegenerate(*this) || IsDegenerate(other) || !Intersects(other))
        return {*this};

    std::vector<Tri2d> pieces{*this};
    for (int i = 0; i < 3; ++i)
        pieces = SplitTrianglesBySegment(pieces, other.GetEdge(i));

    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [&other](const Tri2d& t) {
                                    return IsDegenerate(t) || other.Contains(t.GetCentroid());
                                }),
                 pieces.end());
    return pieces;
}

std::vector<Tri2d> SplitTrianglesBySegment(const std::vector<Tri2d>& triangles, const LineSeg2d& cut)
{
    std::vector<Tri2d> result;
    result.reserve(triangles.size());
    for (const Tri2d& t : triangles) {
        const std::vector<Tri2d> pieces = t.SplitBySegment(cut);
        result.insert(result.end(), pieces.begin(), pieces.end());
    }
    return result;
}

void SplitQuad(const Vec2d& p0, const Vec2d& p1, const Vec2d& p2, const Vec2d& p3,
               std::vector<Tri2d>& out)
{
    const double angle[4] = {QuadCornerAngle(p3, p0, p1), QuadCornerAngle(p0, p1, p2),
                             QuadCornerAngle(p1, p2, p3), QuadCornerAngle(p2, p3, p0)};
    int m = angle[0] > angle[1] ? 1 : 0;
    if (angle[2] < angle[m])
        m = 2;
    const int smallest = angle[m] > angle[3] ? 3 : m;

    if (smallest == 0 || smallest == 2) {
        out.emplace_back(p3, p0, p1);
        out.emplace_back(p1, p2, p3);
    } else {
        out.emplace_back(p0, p1, p2);
        out.emplace_back(p2, p3, p0);
    }
}

bool AnyTriangleContains(const std::vector<Tri2d>& triangles, const Vec2d& p)
{
    return std::any_of(triangles.begin(), triangles.end(),
                       [&p](const Tri2d& t) { return t.Contains(p); });
}

bool TriangleSetsOverlap(const std::vector<Tri2d>& first, const std::vector<Tri2d>& second)
{
    if (first.empty() || second.empty())
        return false;

    enum Kind { kFirstStart = 0, kSecondStart = 1, kFirstEnd = 3, kSecondEnd = 4 };
    struct Event {
        double x;
        int kind;
        int index;
    };
    std::vector<Event> events;
    events.reserve(2 * (first.size() + second.size()));
    for (std::size_t i = 0; i < first.size(); ++i) {
        events.push_back({MinX(first[i]), kFirstStart, static_cast<int>(i)});
        events.push_back({MaxX(first[i]), kFirstEnd, static_cast<int>(i)});
    }
    for (std::size_t j = 0; j < second.size(); ++j) {
        events.push_back({MinX(second[j]), kSecondStart, static_cast<int>(j)});
        events.push_back({MaxX(second[j]), kSecondEnd, static_cast<int>(j)});
    }
    // Starts sort before ends at one x, so triangles that only touch at an x
    // extremum are still tested against each other.
    std::stable_sort(events.begin(), events.end(), [](const Event& l, const Event& r) {
        if (SweepEvent::S_CoordLess(l.x, r.x))
            return true;
        if (SweepEvent::S_CoordLess(r.x, l.x))
            return false;
        return l.kind < r.kind;
    });

    std::vector<int> activeFirst;
    std::vector<int> activeSecond;
    const auto remove = [](std::vector<int>& list, int index) {
        const auto it = std::find(list.begin(), list.end(), index);
        if (it != list.end())
            list.erase(it);
    };
    for (const Event& ev : events) {
        switch (ev.kind) {
        case kFirstStart:
            activeFirst.push_back(ev.index);
            break;
        case kSecondStart:
            activeSecond.push_back(ev.index);
            break;
        case kFirstEnd:
            for (int j : activeSecond)
                if (second[static_cast<std::size_t>(j)].Intersects(first[static_cast<std::size_t>(ev.index)]))
                    return true;
            remove(activeFirst, ev.index);
            break;
        default:
            for (int i : activeFirst)
                if (first[static_cast<std::size_t>(i)].Intersects(second[static_cast<std::size_t>(ev.index)]))
                    return true;
            remove(activeSecond, ev.index);
            break;
        }
    }
    return false;
}

bool IsOnTriangleEdge(const Vec3d& w)
{
    return IsNearZero(w.x) || IsNearZero(w.y) || IsNearZero(w.z);
}

bool IsInsideTriangle(const Vec3d& w)
{
    return InUnitRange(w.x) && InUnitRange(w.y) && InUnitRange(w.z);
}
