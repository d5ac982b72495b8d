// The crossing statics of LineSeg2d: vertices of a segment set, cutting at
// them, and which segments share given points.

#include "core/LineSeg2d.h"
#include "core/SweepEvent.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr double kTolerance = 1e-6;

struct Candidate {
    Vec2d position;
    std::vector<int> segments;
};

void SortUnique(std::vector<int>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// Segment ends and the places where two segments touch (ends included within
// 1e-6), each with the segments it came from. Expects oriented segments.
std::vector<Candidate> CollectCandidates(const std::vector<LineSeg2d>& segments)
{
    std::vector<Candidate> candidates;
    candidates.reserve(2 * segments.size());
    std::vector<SweepEvent> events;
    events.reserve(2 * segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const LineSeg2d& s = segments[i];
        if (s.start == s.end)
            continue;
        const int index = static_cast<int>(i);
        candidates.push_back({s.start, {index}});
        candidates.push_back({s.end, {index}});
        events.push_back({index, -1, SweepEvent::kSegmentStart, s.start});
        events.push_back({index, -1, SweepEvent::kSegmentEnd, s.end});
    }
    // Ends sort before starts at one place, so a segment that ends exactly
    // where another starts is not tested against it: the two ends merge anyway.
    std::sort(events.begin(), events.end(), SweepEvent::S_Less);

    std::vector<int> active;
    for (const SweepEvent& ev : events) {
        if (ev.kind == SweepEvent::kSegmentEnd) {
            const auto it = std::find(active.begin(), active.end(), ev.segment);
            if (it != active.end())
                active.erase(it);
            continue;
        }
        const LineSeg2d& s = segments[static_cast<std::size_t>(ev.segment)];
        for (int a : active) {
            const LineSeg2d& other = segments[static_cast<std::size_t>(a)];
            double ts = 0.0;
            double ta = 0.0;
            if (!s.Line2d::Intersect(other, ts) || !other.Line2d::Intersect(s, ta))
                continue;
            if (-kTolerance <= ts && ts <= s.length + kTolerance && -kTolerance <= ta &&
                ta <= other.length + kTolerance)
                candidates.push_back({s.start + s.direction * ts, {ev.segment, a}});
        }
        active.push_back(ev.segment);
    }
    return candidates;
}

}  // namespace

void LineSeg2d::S_OrientSegments(std::vector<LineSeg2d>& segments)
{
    for (LineSeg2d& s : segments) {
        if (s.start.x < s.end.x || (s.start.x == s.end.x && s.end.y > s.start.y))
            continue;
        std::swap(s.start, s.end);
        const Vec2d diff = s.end - s.start;
        s.length = diff.Length();
        s.direction = s.length > 0.0 ? diff / s.length : diff;
    }
}

std::vector<Vec2d> LineSeg2d::S_GetVertices(std::vector<LineSeg2d> segments, double tolerance,
                                            std::vector<std::vector<int>>* vertexSegments)
{
    if (segments.empty())
        return {};
    S_OrientSegments(segments);

    std::vector<Candidate> candidates = CollectCandidates(segments);
    // Stable, so candidates of equal x merge in the order they were made.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         return SweepEvent::S_CoordLess(a.position.x, b.position.x);
                     });

    // Greedy merge in x order. `window` is the first vertex that may still lie
    // within the tolerance in x; `nearby` holds the vertices from there on,
    // ordered by y (equal y in insertion order).
    std::vector<Vec2d> vertices;
    std::vector<std::vector<int>> lists;
    std::size_t window = 0;
    std::vector<std::size_t> nearby;
    const double tolSq = tolerance * tolerance;
    const auto yOf = [&vertices](std::size_t v) { return vertices[v].y; };

    for (Candidate& c : candidates) {
        std::size_t reached = window;
        while (reached < vertices.size() && c.position.x - vertices[reached].x >= tolerance)
            ++reached;
        // Candidates come in non-decreasing x, so a vertex passed over here is
        // out of reach for every later candidate too. Moving the window past
        // all vertices (rather than rescanning them next time) keeps the merge
        // linear; it merges exactly the same candidates.
        if (reached != window) {
            window = reached;
            nearby.erase(std::remove_if(nearby.begin(), nearby.end(),
                                        [window](std::size_t v) { return v < window; }),
                         nearby.end());
        }

        const auto first = std::lower_bound(nearby.begin(), nearby.end(), c.position.y - tolerance,
                                            [&yOf](std::size_t v, double y) { return yOf(v) < y; });
        bool merged = false;
        for (auto it = first; it != nearby.end() && yOf(*it) <= c.position.y + tolerance; ++it) {
            const Vec2d d = c.position - vertices[*it];
            if (d.x * d.x + d.y * d.y < tolSq) {
                std::vector<int>& target = lists[*it];
                target.insert(target.end(), c.segments.begin(), c.segments.end());
                merged = true;
                break;
            }
        }
        if (merged)
            continue;

        const std::size_t index = vertices.size();
        vertices.push_back(c.position);
        lists.push_back(std::move(c.segments));
        const auto at = std::upper_bound(nearby.begin(), nearby.end(), c.position.y,
                                         [&yOf](double y, std::size_t v) { return y < yOf(v); });
        nearby.insert(at, index);
    }

    if (vertexSegments != nullptr) {
        for (std::vector<int>& list : lists) {
            SortUnique(list);
            vertexSegments->push_back(std::move(list));
        }
    }
    return vertices;
}

std::vector<LineSeg2d> LineSeg2d::S_SplitAtCrossings(std::vector<LineSeg2d> segments,
                                                     double tolerance)
{
    if (segments.size() < 2)
        return segments;
    S_OrientSegments(segments);

    const std::vector<Vec2d> vertices = S_GetVertices(segments, tolerance);
    const std::vector<Connection> connections = S_GetConnections(vertices, segments, tolerance);

    std::vector<LineSeg2d> pieces;
    pieces.reserve(connections.size());
    for (const Connection& c : connections)
        pieces.emplace_back(vertices[static_cast<std::size_t>(c.first)],
                            vertices[static_cast<std::size_t>(c.second)]);
    return pieces;
}

std::vector<std::vector<int>> LineSeg2d::S_GetCurveCrossings(const std::vector<Vec2d>& points,
                                                             const std::vector<LineSeg2d>& segments,
                                                             double tolerance)
{
    if (points.empty() || segments.empty())
        return {};

    std::vector<std::vector<int>> perPoint(points.size());
    S_ForEachPointOnSegment(
        points, segments,
        [&perPoint](int point, int segment) {
            perPoint[static_cast<std::size_t>(point)].push_back(segment);
        },
        tolerance);

    std::vector<std::vector<int>> perSegment(segments.size());
    for (const std::vector<int>& near : perPoint)
        for (int s : near) {
            std::vector<int>& list = perSegment[static_cast<std::size_t>(s)];
            list.insert(list.end(), near.begin(), near.end());
        }
    for (std::vector<int>& list : perSegment)
        SortUnique(list);
    return perSegment;
}
