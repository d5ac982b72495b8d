#pragma once

#include <string>
#include <vector>

#include "core/Vec3f.h"

class Connector;

namespace zr {
class Log;
}

/// A polyline of points (metres, Y up) with three measures kept up to date by
/// every setter: the effective width, the length along the points and the
/// average height. Connectors of the navigation network derive from it; actors
/// and marshals build anchors from their geometry.
class Anchor {
public:
    Anchor();
    explicit Anchor(const std::vector<Vec3f>& points);
    Anchor(const Vec3f& first, const Vec3f& second);
    explicit Anchor(const Vec3f& point);
    virtual ~Anchor();

    Anchor(const Anchor&) = default;
    Anchor& operator=(const Anchor&) = default;

    /// This anchor as a connector, or null for a plain anchor.
    virtual Connector* AsConnector();
    virtual const Connector* AsConnector() const;

    void SetPoints(const std::vector<Vec3f>& points);
    void SetSegment(const Vec3f& first, const Vec3f& second);
    void SetPoint(const Vec3f& point);

    /// While true (the default) the effective width is the straight distance
    /// from the first to the last point (0 for fewer than two points). Turning
    /// it off keeps the current width; turning it on recomputes it.
    void SetWidthFromEndPoints(bool fromEndPoints);
    bool IsWidthFromEndPoints() const { return widthFromEndPoints_; }

    float GetEffectiveWidth() const { return effectiveWidth_; }
    float GetLength() const { return length_; }
    float GetAverageHeight() const { return averageHeight_; }
    const std::vector<Vec3f>& GetPoints() const { return points_; }

    /// Mean of the points; zero for no points.
    Vec3f Centroid3f() const;

    /// Horizontal (x, z) distance from p to the point or the segment. Anchors
    /// with no points or more than two points answer 0.
    float DistanceToLineSegments(const Vec3f& p) const;

    /// Unit horizontal normal at point i: the sum of the one or two segments
    /// meeting there, each turned a quarter turn about +Y. Zero when no segment
    /// exists at i or the sum vanishes.
    Vec3f GetHorizontalNormalAt(int index) const;

    /// Writes the point count, average height, length and effective width, one
    /// line each, every line starting with prefix.
    void WriteStatistics(zr::Log& log, const std::string& prefix) const;

protected:
    // Another width rule (a derived connector's) may set effectiveWidth_
    // directly while widthFromEndPoints_ is false.
    bool widthFromEndPoints_ = true;
    float effectiveWidth_ = 0.0f;
    float length_ = 0.0f;
    float averageHeight_ = 0.0f;
    std::vector<Vec3f> points_;
};
