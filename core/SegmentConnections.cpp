// The segment-graph statics of LineSeg2d: points on segments and the edges
// they make.

#include "core/LineSeg2d.h"
#include "core/SweepEvent.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr double kTolerance = 1e-6;

// Fixed widening of each segment's x range in the point sweep; deliberately
// not the caller's tolerance, so a larger tolerance does not widen the range.
constexpr double kSweepMargin = 0.1;

void RemoveActive(std::vector<int>& active, int index)
{
    const auto it = std::find(active.begin(), active.end(), index);
    if (it != active.end())
        active.erase(it);
}

struct ValuedConnection {
    LineSeg2d::Connection connection;
    int value = -1;
};

// For each segment, the points within the tolerance, in the order the sweep
// found them.
std::vector<std::vector<int>> CollectPointsPerSegment(const std::vector<Vec2d>& points,
                                                      const std::vector<LineSeg2d>& segments,
                                                      double tolerance)
{
    std::vector<std::vector<int>> perSegment(segments.size());
    LineSeg2d::S_ForEachPointOnSegment(
        points, segments,
        [&perSegment](int point, int segment) {
            perSegment[static_cast<std::size_t>(segment)].push_back(point);
        },
        tolerance);
    return perSegment;
}

// Joins the neighbours along one segment; calls add(connection) per pair.
template <typename Add>
void ConnectAlongSegment(const std::vector<Vec2d>& points, const LineSeg2d& segment,
                         const std::vector<int>& onSegment, Add&& add)
{
    if (onSegment.size() < 2)
        return;
    std::vector<std::pair<double, int>> ordered;
    ordered.reserve(onSegment.size());
    for (int p : onSegment)
        ordered.emplace_back(segment.GetDistanceAlong(points[static_cast<std::size_t>(p)]), p);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (SweepEvent::S_CoordLess(a.first, b.first))
            return true;
        if (SweepEvent::S_CoordLess(b.first, a.first))
            return false;
        return a.second < b.second;
    });
    for (std::size_t k = 1; k < ordered.size(); ++k) {
        const int a = ordered[k - 1].second;
        const int b = ordered[k].second;
        add(LineSeg2d::Connection(std::min(a, b), std::max(a, b)));
    }
}

bool CrossInsideBoth(const LineSeg2d& e, const LineSeg2d& a)
{
    double tE = 0.0;
    double tA = 0.0;
    if (!e.Line2d::Intersect(a, tE) || !a.Line2d::Intersect(e, tA))
        return false;
    return kTolerance < tE && tE < e.length - kTolerance && kTolerance < tA &&
           tA < a.length - kTolerance;
}

// Of every two connections that cross strictly inside both, marks the shorter
// (on equal lengths the one still active when the other ends). Only
// connections whose x ranges overlap are tested.
std::vector<bool> MarkCrossedConnections(const std::vector<Vec2d>& points,
                                         const std::vector<ValuedConnection>& connections)
{
    const std::size_t n = connections.size();
    std::vector<LineSeg2d> lines;
    lines.reserve(n);
    std::vector<SweepEvent> events;
    events.reserve(2 * n);
    for (std::size_t c = 0; c < n; ++c) {
        const Vec2d& p = points[static_cast<std::size_t>(connections[c].connection.first)];
        const Vec2d& q = points[static_cast<std::size_t>(connections[c].connection.second)];
        const bool pLower = SweepEvent::S_PositionLess(p, q);
        const Vec2d& lower = pLower ? p : q;
        const Vec2d& upper = pLower ? q : p;
        lines.emplace_back(lower, upper);
        const int index = static_cast<int>(c);
        events.push_back({index, -1, SweepEvent::kSegmentStart, lower});
        events.push_back({index, -1, SweepEvent::kSegmentEnd, upper});
    }
    // At one position starts go first, so that a connection of length zero is
    // removed again after it was added.
    std::sort(events.begin(), events.end(), [](const SweepEvent& a, const SweepEvent& b) {
        if (SweepEvent::S_PositionLess(a.position, b.position))
            return true;
        if (SweepEvent::S_PositionLess(b.position, a.position))
            return false;
        return a.kind > b.kind;
    });

    std::vector<bool> marked(n, false);
    std::vector<int> active;
    for (const SweepEvent& ev : events) {
        if (ev.kind == SweepEvent::kSegmentStart) {
            active.push_back(ev.segment);
            continue;
        }
        RemoveActive(active, ev.segment);
        const LineSeg2d& e = lines[static_cast<std::size_t>(ev.segment)];
        for (int a : active) {
            const LineSeg2d& other = lines[static_cast<std::size_t>(a)];
            if (!CrossInsideBoth(e, other))
                continue;
            if (other.length > e.length)
                marked[static_cast<std::size_t>(ev.segment)] = true;
            else
                marked[static_cast<std::size_t>(a)] = true;
        }
    }
    return marked;
}

}  // namespace

void LineSeg2d::S_ForEachPointOnSegment(const std::vector<Vec2d>& points,
                                        const std::vector<LineSeg2d>& segments,
                                        const std::function<void(int, int)>& fn,
                                        double tolerance)
{
    if (points.empty())
        return;

    std::vector<SweepEvent> events;
    events.reserve(2 * segments.size() + points.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const LineSeg2d& s = segments[i];
        if (s.start == s.end)
            continue;
        const bool startLower = SweepEvent::S_PositionLess(s.start, s.end);
        const Vec2d& lower = startLower ? s.start : s.end;
        const Vec2d& upper = startLower ? s.end : s.start;
        const int index = static_cast<int>(i);
        events.push_back({index, -1, SweepEvent::kSegmentStart, {lower.x - kSweepMargin, lower.y}});
        events.push_back({index, -1, SweepEvent::kSegmentEnd, {upper.x + kSweepMargin, upper.y}});
    }
    for (std::size_t j = 0; j < points.size(); ++j)
        events.push_back({-1, static_cast<int>(j), SweepEvent::kPoint, points[j]});
    std::sort(events.begin(), events.end(), SweepEvent::S_Less);

    std::vector<int> active;
    for (const SweepEvent& ev : events) {
        switch (ev.kind) {
        case SweepEvent::kSegmentStart:
            active.push_back(ev.segment);
            break;
        case SweepEvent::kSegmentEnd:
            RemoveActive(active, ev.segment);
            break;
        default:
            for (int s : active) {
                const LineSeg2d& seg = segments[static_cast<std::size_t>(s)];
                const double distance = (ev.position - seg.GetClosestPoint(ev.position)).Length();
                if (tolerance > distance)
                    fn(ev.point, s);
            }
            break;
        }
    }
}

std::vector<LineSeg2d::Connection> LineSeg2d::S_GetConnections(const std::vector<Vec2d>& points,
                                                               const std::vector<LineSeg2d>& segments,
                                                               double tolerance)
{
    const std::vector<std::vector<int>> perSegment =
        CollectPointsPerSegment(points, segments, tolerance);

    std::vector<Connection> connections;
    for (std::size_t i = 0; i < segments.size(); ++i)
        ConnectAlongSegment(points, segments[i], perSegment[i],
                            [&connections](const Connection& c) { connections.push_back(c); });

    std::sort(connections.begin(), connections.end());
    connections.erase(std::unique(connections.begin(), connections.end()), connections.end());
    return connections;
}

std::vector<LineSeg2d::Connection> LineSeg2d::S_GetConnections(const std::vector<Vec2d>& points,
                                                               const std::vector<LineSeg2d>& segments,
                                                               double tolerance,
                                                               const std::vector<int>& segmentValues,
                                                               std::vector<int>& connectionValues)
{
    const std::vector<std::vector<int>> perSegment =
        CollectPointsPerSegment(points, segments, tolerance);

    std::vector<ValuedConnection> valued;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const int value = i < segmentValues.size() ? segmentValues[i] : -1;
        ConnectAlongSegment(points, segments[i], perSegment[i], [&valued, value](const Connection& c) {
            valued.push_back({c, value});
        });
    }

    // Stable, so of equal connections the one from the lowest segment keeps
    // its value.
    std::stable_sort(valued.begin(), valued.end(),
                     [](const ValuedConnection& a, const ValuedConnection& b) {
                         return a.connection < b.connection;
                     });
    valued.erase(std::unique(valued.begin(), valued.end(),
                             [](const ValuedConnection& a, const ValuedConnection& b) {
                                 return a.connection == b.connection;
                             }),
                 valued.end());

    const std::vector<bool> marked = MarkCrossedConnections(points, valued);

    std::vector<Connection> result;
    result.reserve(valued.size());
    for (std::size_t c = 0; c < valued.size(); ++c) {
        if (marked[c])
            continue;
        result.push_back(valued[c].connection);
        connectionValues.push_back(valued[c].value);
    }
    return result;
}
