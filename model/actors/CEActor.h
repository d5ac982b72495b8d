#pragma once

// CEActor: a circulation element, the walkable actor that carries agents from
// one floor to another (links, paths, ramps, stairs, escalators).
//
//   ends       two ends, ball ("Alpha") and box ("Omega"); at each lies a goal
//              line on the element's surface, found from four goal vertices
//              of the mesh (geometry/GoalLineGeometry.h), kept in the body's
//              attributes GoalVertexIndices, GoalPointPositions and
//              GoalLineTransposed
//   floors     each end is attached to the floor below its goal line
//              (FloorAlpha, FloorOmega), found by UpdateNetworkReferences and
//              registered in the floors' ConnectedIn / ConnectedOut sets by
//              Direction
//   groups     the element keeps its side of two two-way memberships: one
//              route bank (Bank) and any number of perimeters (Perimeters)
//   compile    into the navigation network through the registered
//              CENetworkCompiler; the compiled state is the two entry channel
//              positions and the two gate controllers
//
// The element reads attributes that its kinds add (Direction, the priority
// attributes, OpposingFlowCostFactor): an element without one behaves as the
// getters below say.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "core/Vec3d.h"
#include "geometry/LineSeg3d.h"
#include "model/actors/WalkableActor.h"

class CEGateController;
class FloorActor;

namespace geometry {
class MeshGeometry;
}

class CEActor : public WalkableActor {
public:
    /// Gate states, as the element's drawing, triggers and tests read them.
    enum GateState {
        GateStateClosed = 0,
        GateStatePartial = 1,
        GateStateOpenToAll = 2,
        GateStateUncontrolled = 3,
    };

    CEActor(const qx::GlobalID& globalId, int index, std::string name);
    ~CEActor() override;

    // ---- Object interface -------------------------------------------------------
    /// The walkable checks, then the end floors: 3002 for each end without a
    /// floor, 3004 when both ends rest on one floor.
    bool Validate(IssueSet& issues) override;
    /// Once: the network actor's Init, then the element joins its bank and
    /// perimeters on their side.
    bool Init(const Settings& settings) override;
    /// The scene object's reading, then UpdateGoalGeometry, so files that
    /// stored only goal positions get their vertices back.
    bool ReadXml(const xml::Group* group) override;
    /// Refuses ("not available in this build") until a CENetworkCompiler is
    /// registered; otherwise the walkable compile, the end-floor checks
    /// (logged at error level) and the network compiler.
    bool CompileForSimulation(const Settings& settings) override;
    /// The walkable undo, then both entry positions -1 and no gates.
    bool DeleteCompile() override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    bool IsAttributeInUse(const Attribute& attribute) const override;

    // ---- Scene object -----------------------------------------------------------------
    /// Drops the three goal attributes of the body, so that the new geometry
    /// gets its goals computed afresh; then the scene object's reset.
    void ResetGeometry(geometry::Geometry* geometry) override;
    /// After every change of the first component: a rectangular element keeps
    /// its goal vertices and only has them normalised; any other finds them
    /// afresh from the mesh.
    void UpdateAfterTopologyChange() override;

    CEActor* AsCEActor() override { return this; }
    const CEActor* AsCEActor() const override { return this; }

    // ---- Network actor ------------------------------------------------------------------
    /// FloorAlpha then FloorOmega, each when set; nothing when they are equal.
    void ForEachNetworkConnectedGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const override;
    /// The floors agents enter from, by Direction.
    void ForEachNetworkConnectedInGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const override;
    /// The floors agents leave to, by Direction.
    void ForEachNetworkConnectedOutGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const override;
    bool SupportsPrimaryZoneMembership() const override { return true; }
    bool SupportsSecondaryZoneMembership() const override { return true; }
    /// Finds and records the floors below both goal lines and registers the
    /// element with them (see the .cpp). Expects the element in a database.
    void UpdateNetworkReferences() override;

    // ---- Goal geometry ---------------------------------------------------------------------
    /// The ball goal line for the given pairing; the zero segment without
    /// four goal vertices.
    virtual LineSeg3d ComputeBallGoalLine(bool transposed) const;
    virtual LineSeg3d ComputeBoxGoalLine(bool transposed) const;
    /// From the middle of the stored ball line to the middle of the stored box
    /// line; the zero vector without stored positions.
    virtual Vec3d GetBallToBoxVector() const;
    /// Exchanges the two ends (V0, V1, V2, V3) -> (V2, V3, V0, V1); nothing
    /// unless exactly four goal vertices are stored.
    virtual void SwapEnds();

    /// The goal lines with the current pairing.
    LineSeg3d GetBallGoalLine() const;
    LineSeg3d GetBoxGoalLine() const;
    /// The body's GoalLineTransposed; false when absent.
    bool IsGoalLineTransposed() const;
    /// Length of an end's goal line (0 ball, else box) plus 0.4, in metres.
    float GetGoalLineWidth(int end) const;
    /// Empty, or the four stored goal points (ball first, ball second, box
    /// first, box second). A stored list of any length but twelve reads as
    /// empty.
    std::vector<Vec3d> GetGoalPointPositions() const;
    /// The positions of the four goal vertices, read one place rotated when
    /// transposed; empty without four valid vertices.
    std::vector<Vec3d> GetGoalCorners() const;
    /// Stores both goal lines as the body's GoalPointPositions.
    void StoreGoalPointPositions();
    /// Finds the goal vertices from the mesh, stores them, then
    /// UpdateGoalGeometry.
    void ComputeGoalVertexIndices();
    /// Recovers missing goal vertices from stored positions, or brings stored
    /// ones into normal form; then stores the positions.
    void UpdateGoalGeometry();
    /// The vertex of the body's first mesh nearest to the point; -1 without one.
    int GetNearestVertexIndex(const Vec3d& point) const;

    // ---- Bank and perimeters ------------------------------------------------------------------
    /// The enabled object that Bank names, or null.
    SimObject* GetBankObject() const;
    /// Its object index, -1 for none.
    int GetBankIndex() const;
    /// Called from the bank's side: stores Bank without telling any group.
    void SetBank(const qx::GlobalID& bank);
    /// Called from the bank's side: resets Bank when it holds `bank`.
    void ClearBankIf(const qx::GlobalID& bank);
    /// Called from a perimeter's side: adds / removes one identifier without
    /// telling any group; nothing (no change message) when already so.
    void AddPerimeter(const qx::GlobalID& perimeter);
    void RemovePerimeter(const qx::GlobalID& perimeter);
    /// Stores the perimeters through the attribute, so the groups are told.
    void SetPerimeters(const std::vector<qx::GlobalID>& perimeters);
    /// Object indices of the enabled perimeters the database holds, in
    /// attribute order.
    void GetCompiledPerimeterIDs(std::vector<int>& indices) const;
    void GetCompiledPerimeters(std::vector<SimObject*>& perimeters) const;

    // ---- Flow, priority, delays ------------------------------------------------------------------
    /// The Direction value; 0 (ball to box) when absent.
    int GetDirection() const;
    /// Switches priority flow on in the given direction.
    void SetPriorityDirection(int direction);
    /// Two-way and PriorityEnabled.
    bool IsPriorityFlowActive() const;
    /// Whether an entry / exit delay distribution is set and not zero (a
    /// constant within 1e-7 of 0 counts as zero).
    bool HasDelayIn() const;
    bool HasDelayOut() const;
    /// Agents per second entering at an end (0 ball, else box); -1 without a
    /// limit.
    float GetFlowRateLimit(int end) const;

    // ---- Gates ----------------------------------------------------------------------------------
    /// Compiled: either end has a gate controller; otherwise GateEnabled.
    bool IsGated() const;
    /// The gate state of an end (1 box, else ball).
    int GetGateState(int end) const;
    /// 2 when GateDefaultState is "CommandOpen", else 0.
    int GetDefaultGateState() const;
    /// Compiled: the end's controller (may be empty); otherwise empty.
    std::shared_ptr<CEGateController> GetGateController(int end) const;

    // ---- Compiled ends -----------------------------------------------------------------------------
    /// Set by the network compiler: the positions of the entry channels in
    /// the element's incoming channel list (-1 for none) and the gates.
    void SetCompiledEnds(int ballEntryChannel, int boxEntryChannel, std::shared_ptr<CEGateController> ballGate,
                         std::shared_ptr<CEGateController> boxGate);
    int GetBallEntryChannelIndex() const { return ballEntryChannel_; }
    int GetBoxEntryChannelIndex() const { return boxEntryChannel_; }

protected:
    /// The priority-flow, opposing-flow and direction attributes that links
    /// and sloped elements carry (bidirectional by default).
    void AddPriorityAndDirectionAttributes();
    /// The first geometry of the body as a mesh, or null.
    const geometry::MeshGeometry* GetFirstMesh() const;
    /// The four stored goal vertex indices (any length as stored).
    std::vector<int> GetGoalVertexIndices() const;

private:
    LineSeg3d ComputeGoalLine(bool ball, bool transposed) const;
    bool HasDelay(int typeId) const;
    void StoreGoalVertexIndices(const std::vector<int>& indices);
    /// Logs the end-floor faults of a compile; false when there is one.
    bool CheckEndFloorsForCompile() const;
    /// Runs `change` with the internal-update flag set, then restores it.
    void Quietly(const std::function<void()>& change);
    void JoinGroup(const qx::GlobalID& group, bool checkMembership);
    void LeaveGroup(const qx::GlobalID& group);

    int ballEntryChannel_ = -1;
    int boxEntryChannel_ = -1;
    std::shared_ptr<CEGateController> ballGate_;
    std::shared_ptr<CEGateController> boxGate_;
};
