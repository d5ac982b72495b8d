#include "app/Anchor.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/Log.h"
#include "core/Quat.h"

namespace {

float HorizontalLength(float dx, float dz) {
    return std::sqrt(dx * dx + dz * dz);
}

// v' = v + 2w (u x v) + 2 u x (u x v) for the unit quaternion (u, w): the
// rotation the quaternion stands for, applied to a vector.
Vec3f Rotate(const Quat& q, const Vec3f& v) {
    const double ux = q.x, uy = q.y, uz = q.z, w = q.w;
    const double vx = v.x, vy = v.y, vz = v.z;
    const double cx = uy * vz - uz * vy;
    const double cy = uz * vx - ux * vz;
    const double cz = ux * vy - uy * vx;
    const double ccx = uy * cz - uz * cy;
    const double ccy = uz * cx - ux * cz;
    const double ccz = ux * cy - uy * cx;
    return {static_cast<float>(vx + 2.0 * (w * cx + ccx)),
            static_cast<float>(vy + 2.0 * (w * cy + ccy)),
            static_cast<float>(vz + 2.0 * (w * cz + ccz))};
}

}  // namespace

Anchor::Anchor() = default;

Anchor::Anchor(const std::vector<Vec3f>& points) {
    SetPoints(points);
}

Anchor::Anchor(const Vec3f& first, const Vec3f& second) {
    SetPoints({first, second});
}

Anchor::Anchor(const Vec3f& point) {
    SetPoint(point);
}

Anchor::~Anchor() = default;

Connector* Anchor::AsConnector() {
    return nullptr;
}

const Connector* Anchor::AsConnector() const {
    return nullptr;
}

void Anchor::SetPoints(const std::vector<Vec3f>& points) {
    if (&points != &points_) {
        points_ = points;
    }
    if (points_.empty()) {
        averageHeight_ = 0.0f;
        length_ = 0.0f;
        if (widthFromEndPoints_) {
            effectiveWidth_ = 0.0f;
        }
        return;
    }
    float heightSum = 0.0f;
    float distanceSum = 0.0f;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        heightSum += points_[i].y;
        if (i > 0) {
            distanceSum += (points_[i] - points_[i - 1]).Length();
        }
    }
    length_ = distanceSum;
    if (points_.size() > 1) {
        averageHeight_ = heightSum / static_cast<float>(points_.size());
        if (widthFromEndPoints_) {
            effectiveWidth_ = (points_.back() - points_.front()).Length();
        }
    } else {
        averageHeight_ = points_.front().y;
        if (widthFromEndPoints_) {
            effectiveWidth_ = 0.0f;
        }
    }
}

void Anchor::SetSegment(const Vec3f& first, const Vec3f& second) {
    SetPoints({first, second});
}

void Anchor::SetPoint(const Vec3f& point) {
    points_.assign(1, point);
    averageHeight_ = point.y;
    length_ = 0.0f;
    if (widthFromEndPoints_) {
        effectiveWidth_ = 0.0f;
    }
}

void Anchor::SetWidthFromEndPoints(bool fromEndPoints) {
    if (fromEndPoints == widthFromEndPoints_) {
        return;
    }
    widthFromEndPoints_ = fromEndPoints;
    if (fromEndPoints) {
        effectiveWidth_ =
            points_.size() > 1 ? (points_.back() - points_.front()).Length() : 0.0f;
    }
}

Vec3f Anchor::Centroid3f() const {
    if (points_.empty()) {
        return {};
    }
    Vec3f sum;
    for (const Vec3f& p : points_) {
        sum += p;
    }
    return sum / static_cast<float>(points_.size());
}

float Anchor::DistanceToLineSegments(const Vec3f& p) const {
    if (points_.empty() || points_.size() > 2) {
        return 0.0f;
    }
    const Vec3f& a = points_.front();
    if (points_.size() == 1) {
        return HorizontalLength(p.x - a.x, p.z - a.z);
    }
    const Vec3f& b = points_.back();
    float dx = b.x - a.x;
    float dz = b.z - a.z;
    const float length = HorizontalLength(dx, dz);
    if (length > 0.0f) {
        dx /= length;
        dz /= length;
    }
    const float wx = p.x - a.x;
    const float wz = p.z - a.z;
    const float t = dx * wx + dz * wz;
    if (t <= 0.0f) {
        return HorizontalLength(wx, wz);
    }
    if (t < length) {
        return HorizontalLength(dx * t - wx, dz * t - wz);
    }
    return HorizontalLength(p.x - b.x, p.z - b.z);
}

Vec3f Anchor::GetHorizontalNormalAt(int index) const {
    Quat quarterTurn;
    quarterTurn.MakeRotate(std::numbers::pi / 2.0, 0.0, 1.0, 0.0);

    const auto exists = [this](long long i) {
        return i >= 0 && i < static_cast<long long>(points_.size());
    };
    const long long i = index;
    Vec3f sum;
    if (exists(i - 1) && exists(i)) {
        sum += Rotate(quarterTurn, points_[i] - points_[i - 1]);
    }
    if (exists(i) && exists(i + 1)) {
        sum += Rotate(quarterTurn, points_[i + 1] - points_[i]);
    }
    if (sum.x == 0.0f && sum.y == 0.0f && sum.z == 0.0f) {
        return sum;
    }
    sum.Normalize();
    return sum;
}

void Anchor::WriteStatistics(zr::Log& log, const std::string& prefix) const {
    log << prefix << "Point Count                    : "
        << static_cast<std::uint64_t>(points_.size());
    log.EndLine();
    log << prefix << "Average Point Height (m)       : " << averageHeight_;
    log.EndLine();
    log << prefix << "Length Along Points (m)        : " << length_;
    log.EndLine();
    log << prefix << "Effective Width (m)            : " << effectiveWidth_;
    log.EndLine();
}
