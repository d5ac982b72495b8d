#pragma once

// Test geometries for the body tests: a probe whose answers are set by the
// test and which logs every edit it receives, and the least concrete
// polyline.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Plane3d.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/PolylineGeometry.h"
#include "geometry/TransformableGeometry.h"

namespace bodytest {

using geometry::ComponentHit;
using geometry::ComponentID;
using geometry::ComponentList;
using geometry::Geometry;

/// One call a probe received: the operation and the ids it was given.
struct Call {
    std::string operation;
    ComponentList ids;
};
using CallLog = std::vector<Call>;

/// A box of half-size `extent` around `position` (empty for a negative
/// extent), centroid `position` with `weight`. Translations move `position`.
/// Clones share the call log and count as live probes.
class ProbeGeometry : public geometry::TransformableGeometry {
public:
    static inline int S_live = 0;

    explicit ProbeGeometry(const Vec3d& position_ = Vec3d(), double extent_ = 1.0)
        : position(position_), extent(extent_)
    {
        ++S_live;
    }
    ProbeGeometry(const ProbeGeometry& other) = default;
    ~ProbeGeometry() override { --S_live; }

    Vec3d position;
    double extent = 1.0;
    double weight = 1.0;
    int structure = 0;
    bool transformable = true;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    // Answers of questions and conditional edits.
    bool answer = false;
    ComponentList created;
    bool throwOnEdit = false;
    // Picking answers.
    ComponentID pickId;
    Vec3d pickHit;
    Vec3d pickPoint;
    std::vector<ComponentHit> hits;
    ComponentList beamIds;

    Geometry* Clone() const override
    {
        auto* copy = new ProbeGeometry(*this);
        ++S_live;
        return copy;
    }
    std::string GetTypeName() const override { return "ProbeGeometry"; }
    geometry::TransformableGeometry* AsTransformableGeometry() override { return transformable ? this : nullptr; }
    const geometry::TransformableGeometry* AsTransformableGeometry() const override
    {
        return transformable ? this : nullptr;
    }

    float GetBoundingRadiusf() const override { return static_cast<float>(extent); }
    BoundingBox3d GetBoundingBoxd(const ComponentList&) const override { return GetBoundingBoxd(); }
    BoundingBox3d GetBoundingBoxd() const override
    {
        if (extent < 0.0) return {};
        const Vec3d e(extent, extent, extent);
        return {position - e, position + e};
    }
    BoundingSphere3d GetBoundingSphered() const override { return {position, extent}; }
    BoundingBox3d GetBoundingBoxInFrame(const ComponentList& ids, const Vec3d& x, const Vec3d& y,
                                        const Vec3d& z) const override
    {
        log->push_back({"GetBoundingBoxInFrame", ids});
        BoundingBox3d box;
        if (extent >= 0.0) box.Extend(Vec3d(position.Dot(x), position.Dot(y), position.Dot(z)));
        return box;
    }
    double GetFurthestDistanceFromPoint(const Vec3d&, const ComponentList&) const override { return 0; }
    double GetFurthestDistanceFromPoint(const Vec3d&) const override { return 0; }
    double GetFurthestSignedDistanceInDirection(const Vec3d&, const ComponentList&) const override { return 0; }
    double GetFurthestSignedDistanceInDirection(const Vec3d&) const override { return 0; }
    std::pair<Vec3d, double> GetCentroid(const ComponentList&) const override { return {position, weight}; }
    std::pair<Vec3d, double> GetCentroid() const override { return {position, weight}; }

    using Geometry::GetComponentID;
    ComponentID GetComponentID(const geometry::PickRay&, int, bool, Vec3d* hit, Vec3d* point) const override
    {
        if (pickId.kind != 0) {
            if (hit) *hit = pickHit;
            if (point) *point = pickPoint;
        }
        return pickId;
    }
    std::vector<ComponentHit> GetComponentHits(const geometry::PickRay&, int, bool) const override { return hits; }
    ComponentList GetComponentIDs(const geometry::PickBeam&, int, bool) const override { return beamIds; }
    Vec3d GetComponentPoint(const ComponentID& id) const override { return position + Vec3d(id.index, 0, 0); }

    bool HasSameStructure(const Geometry* other) const override
    {
        auto* probe = dynamic_cast<const ProbeGeometry*>(other);
        return probe != nullptr && probe->structure == structure;
    }
    bool IsEqual(const Geometry* other, double tolerance) const override
    {
        auto* probe = dynamic_cast<const ProbeGeometry*>(other);
        return HasSameStructure(other) && (probe->position - position).LengthSquared() <= tolerance;
    }

    void Translate(const Vec3d& offset) override
    {
        Record("Translate", {});
        position += offset;
    }
    void TranslateComponents(const ComponentList& ids, const Vec3d& offset) override
    {
        Record("TranslateComponents", ids);
        position += offset;
    }
    void ScaleAbout(const Vec3d&, double) override { Record("ScaleAbout", {}); }
    void ScaleComponentsAbout(const ComponentList& ids, const Vec3d&, double) override
    {
        Record("ScaleComponentsAbout", ids);
    }
    void ScaleAlong(const Axis3d&, double) override { Record("ScaleAlong", {}); }
    void ScaleComponentsAlong(const ComponentList& ids, const Axis3d&, double) override
    {
        Record("ScaleComponentsAlong", ids);
    }
    void TransformAbout(const Vec3d&, const Matrix4d&) override { Record("TransformAbout", {}); }
    void TransformComponentsAbout(const ComponentList& ids, const Vec3d&, const Matrix4d&) override
    {
        Record("TransformComponentsAbout", ids);
    }
    void MirrorAcross(const Plane3d&) override { Record("MirrorAcross", {}); }
    void MirrorComponentsAcross(const ComponentList& ids, const Plane3d&) override
    {
        Record("MirrorComponentsAcross", ids);
    }
    bool FlattenPosition(const Vec3d&, double) override { return Record("FlattenPosition", {}), answer; }
    bool FlattenComponentsPosition(const ComponentList& ids, const Vec3d&, double) override
    {
        Record("FlattenComponentsPosition", ids);
        return answer;
    }
    bool CanDeleteComponents(const ComponentList& ids) const override { return Ask("CanDeleteComponents", ids); }
    bool CanSplitComponents(const ComponentList& ids) const override { return Ask("CanSplitComponents", ids); }
    bool CanGrowComponents(const ComponentList& ids) const override { return Ask("CanGrowComponents", ids); }
    bool DeletesWholeGeometry(const ComponentList& ids) const override { return Ask("DeletesWholeGeometry", ids); }
    void DeleteComponents(const ComponentList& ids) override { Record("DeleteComponents", ids); }
    ComponentList SplitComponents(const ComponentList& ids) override
    {
        Record("SplitComponents", ids);
        return created;
    }
    ComponentList GrowComponents(const ComponentList& ids, const Vec3d&) override
    {
        Record("GrowComponents", ids);
        return created;
    }
    bool CanCut() const override { return answer; }
    bool CanCutComponents(const ComponentList& ids) const override { return Ask("CanCutComponents", ids); }
    void Cut(const Plane3d&) override { Record("Cut", {}); }
    void CutComponents(ComponentList& ids, const Plane3d&) override
    {
        Record("CutComponents", ids);
        ids = created;
    }
    bool CanSetEdgeLengths(const ComponentList& ids) const override { return Ask("CanSetEdgeLengths", ids); }
    bool SetEdgeLengths(const ComponentList& ids, double) override
    {
        Record("SetEdgeLengths", ids);
        return answer;
    }

private:
    void Record(const std::string& operation, const ComponentList& ids)
    {
        log->push_back({operation, ids});
        if (throwOnEdit) throw std::runtime_error("probe refuses " + operation);
    }
    bool Ask(const std::string& operation, const ComponentList& ids) const
    {
        log->push_back({operation, ids});
        return answer;
    }
};

/// The least concrete polyline: vertex bounds and the vertex mean as centroid.
class TestPolyline : public geometry::PolylineGeometry {
public:
    TestPolyline() = default;
    explicit TestPolyline(std::vector<Vec3d> vertices) { SetVertices(std::move(vertices)); }

    Geometry* Clone() const override { return new TestPolyline(*this); }
    std::string GetTypeName() const override { return "TestPolyline"; }
    float GetBoundingRadiusf() const override { return 0.0f; }
    BoundingBox3d GetBoundingBoxd(const ComponentList&) const override { return GetBoundingBoxd(); }
    BoundingBox3d GetBoundingBoxd() const override
    {
        BoundingBox3d box;
        for (const Vec3d& v : vertices_) box.Extend(v);
        return box;
    }
    int GetComponentCount(int kindMask) const override
    {
        return (kindMask & Vertex) != 0 ? static_cast<int>(vertices_.size()) : 0;
    }
    BoundingSphere3d GetBoundingSphered() const override { return {Vec3d(), -1.0}; }
    BoundingBox3d GetBoundingBoxInFrame(const ComponentList&, const Vec3d&, const Vec3d&,
                                        const Vec3d&) const override
    {
        return {};
    }
    double GetFurthestDistanceFromPoint(const Vec3d&, const ComponentList&) const override { return 0; }
    double GetFurthestDistanceFromPoint(const Vec3d&) const override { return 0; }
    double GetFurthestSignedDistanceInDirection(const Vec3d&, const ComponentList&) const override { return 0; }
    double GetFurthestSignedDistanceInDirection(const Vec3d&) const override { return 0; }
    std::pair<Vec3d, double> GetCentroid(const ComponentList&) const override { return GetCentroid(); }
    std::pair<Vec3d, double> GetCentroid() const override
    {
        Vec3d sum;
        for (const Vec3d& v : vertices_) sum += v;
        if (vertices_.empty()) return {Vec3d(), 0.0};
        return {sum / static_cast<double>(vertices_.size()), static_cast<double>(vertices_.size())};
    }
    using Geometry::GetComponentID;
    ComponentID GetComponentID(const geometry::PickRay&, int, bool, Vec3d*, Vec3d*) const override { return {}; }
    std::vector<ComponentHit> GetComponentHits(const geometry::PickRay&, int, bool) const override { return {}; }
    ComponentList GetComponentIDs(const geometry::PickBeam&, int, bool) const override { return {}; }
    bool HasSameStructure(const Geometry* other) const override
    {
        auto* polyline = dynamic_cast<const TestPolyline*>(other);
        return polyline != nullptr && polyline->GetVertices().size() == vertices_.size();
    }
    bool DeletesWholeGeometry(const ComponentList&) const override { return false; }
    void DeleteComponents(const ComponentList&) override {}
    ComponentList SplitComponents(const ComponentList&) override { return {}; }
    ComponentList GrowComponents(const ComponentList&, const Vec3d&) override { return {}; }
    void Cut(const Plane3d&) override {}
    void CutComponents(ComponentList&, const Plane3d&) override {}
    bool SetEdgeLengths(const ComponentList&, double) override { return false; }
    Vec3f GetPointAtDistance(double) const override { return {}; }
    Vec3f GetPointAtParameter(double) const override { return {}; }
    Vec3f GetDirectionAtDistance(double) const override { return {}; }
    Vec3f GetDirectionAtParameter(double) const override { return {}; }
    using CurveGeometry::GetNearestParameter;
    double GetNearestParameter(const Vec3f&, double, double) const override { return 0.0; }
    bool IsVertexInPickBeam(int, const geometry::PickBeam&) const override { return false; }
    bool GetVertexHit(int, const geometry::PickRay&, Vec3d*, Vec3d*) const override { return false; }
    double GetVertexRadius() const override { return 0.0; }
    void OnVerticesChanged() override {}
    void OnVertexInserted(int) override {}
    void OnVertexMoved(int, const Vec3d&) override {}
    void OnVertexRemoved(int) override {}
    void OnTranslated(const Vec3d&) override {}
    void OnScaledAbout(const Vec3d&, double) override {}
    void UpdateBounds() override {}
    void ExtendBounds(const Vec3d&) override {}
    void TranslateBounds(const Vec3d&) override {}
};

}  // namespace bodytest
