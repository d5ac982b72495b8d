#pragma once

// PortalActor: where agents enter the model and, unless it is an entrance
// only, where they may leave it. A flat area laid on a floor (by default
// 5 m wide and 0.5 m deep) carrying a goal line across its width: the line
// joins the midpoints of the two mesh edges that lie farthest apart,
// shortened by 0.2 m at each end and raised by 0.01 m. The goal line is
// derived data, kept in the body's attributes so it travels with the
// geometry; it is recomputed whenever the geometry changes and when the
// portal is read from a file.
//
// The network rebuild (UpdateNetworkReferences) links the portal to the floor
// under both ends of its goal line: "AttrPortalFloor" on the portal and the
// portal's identifier in that floor's connected-out set. Validation reports a
// portal without a floor.
//
// What a compiled portal does (its channel, placing new agents, entry and
// waypoint actions) belongs to the simulation build, which is not part of
// this one: compiling refuses, and the placement and agent hooks keep the
// network actor's behaviour.

#include <array>
#include <functional>
#include <string>

#include "attributes/enums/PortalActorEnums.h"
#include "core/GlobalID.h"
#include "core/Vec3d.h"
#include "model/actors/NetworkActor.h"

namespace geometry {
class MeshGeometry;
}

class PortalActor : public NetworkActor, public PortalActorEnums {
public:
    explicit PortalActor(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                         std::string name = std::string());
    ~PortalActor() override;

    SimObject* CreateBlank() const override;
    /// The scene-object checks, then: without a floor, NetworkIssue 3002
    /// ("Portal goal line") and false.
    bool Validate(IssueSet& issues) override;
    /// The network-actor copy, then the compiled flags, distribution and
    /// heading of another portal; false when the other is no portal.
    bool CopyFrom(const SimObject* other) override;
    /// The scene-object reading, then the goal line derived from the mesh
    /// (a stored line that disagrees is replaced).
    bool ReadXml(const xml::Group* group) override;
    /// Refuses: compiling portals is not available in this build.
    bool CompileForSimulation(const Settings& settings) override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// The network actor's lines, then entrance, exit, spawn angle,
    /// distribution and the compiled floor (-1 when there is none).
    void Describe(zr::Log& log) const override;
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;

    int GetActorType() const override;

    // ---- Network actor ----------------------------------------------------------
    /// The floor, when set (connected and connected-in alike).
    void ForEachNetworkConnectedGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const override;
    void ForEachNetworkConnectedInGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const override;
    /// Never calls: agents leave a portal only out of the model.
    void ForEachNetworkConnectedOutGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const override;
    bool SupportsPrimaryZoneMembership() const override { return false; }
    bool SupportsSecondaryZoneMembership() const override { return true; }
    /// Finds the floor under both ends of the goal line and links the portal
    /// to it (unlinking it from the previous floor first); no common floor
    /// leaves the portal without one.
    void UpdateNetworkReferences() override;

    // ---- Own operations ---------------------------------------------------------------
    /// Every portal can be an entrance.
    bool IsEntrance() const { return true; }
    /// Compiled: the compiled flag; otherwise unless "Entrance only".
    bool IsExit() const;
    /// Compiled: the compiled choice; otherwise the attribute.
    int GetDistribution() const;
    /// Through the attribute's setter.
    void SetDistribution(int distribution);
    /// The two goal points; zeros when fewer than six values are stored.
    std::array<Vec3d, 2> GetGoalLine() const;
    /// Recomputes the goal edges (the two edges whose midpoints lie farthest
    /// apart, the first such pair winning) and the goal line from the mesh.
    /// A portal without a mesh, or whose stored edges the mesh no longer has,
    /// keeps its goal line.
    void UpdateGoalPoints();
    /// The heading given to new agents: across the goal line, turned further
    /// by `startAngle` (radians); the start angle alone when the goal line
    /// has no horizontal extent.
    double ComputeSpawnHeading(double startAngle) const;
    /// Compiled: the compiled heading; otherwise ComputeSpawnHeading of the
    /// start angle attribute.
    double GetSpawnHeading() const;
    /// The index of the floor found under the goal line by the last
    /// compilation; -1 when there is none.
    int GetCompiledFloorIndex() const { return compiledFloorIndex_; }

    /// The mesh every new portal starts with, shared by all of them.
    static geometry::MeshGeometry* S_DefaultMesh();

    /// π/2 as the heading offset stores it (the low 32 bits of the mantissa
    /// cleared): new agents face 89.99993 degrees off the goal line.
    static constexpr double S_quarterTurn = 1.5707950592041016;

private:
    // The compiled state. Filled by the compilation that places agents;
    // outside a compilation these keep their initial values.
    bool compiledEntrance_ = true;
    bool compiledExit_ = true;
    int compiledDistribution_ = 0;
    double compiledSpawnHeading_ = 0.0;
    int compiledFloorIndex_ = -1;
};
