#pragma once

// WalkableActor: the base of every network actor agents stand and walk on
// (floors, wait spaces, links, paths, stairs, ramps, escalators, elevators).
//
//   surface    an owned WalkableSurface record (box, cell size, obstacle
//              map); the kinds that have one create it in their constructor
//              and hand it over with SetWalkableSurface.
//   overrides  local agent radius, movement standard, direction bias, speed
//              limits, virtual traversal, ignoring barriers or neighbours:
//              read from attributes (each may be absent, with a stated
//              answer) and frozen into caches at compilation; while compiled
//              every getter answers from the caches.
//   agents     the population and how often agents were created or removed
//              on the actor, kept by the two counting notifications.
//   defaults   the virtual answers of a flat surface (no rise, echo range 5,
//              walkway level of service), which inclined kinds override.
//
// Threads: the getters read caches and attributes only, so the crowd's
// parallel update may call them on a compiled actor. The crowd update also
// moves agents between actors from several threads at once, so the
// population and the two counts are atomics. Everything else runs on the
// caller's thread.

#include <atomic>
#include <memory>

#include "core/Vec3f.h"
#include "model/actors/NetworkActor.h"

class WalkableSurface;

namespace geometry {
class ObstacleMap;
}

class WalkableActor : public NetworkActor {
public:
    /// Agents' move state while ascending (ClampToLocalMaxSpeed).
    static constexpr int S_moveStateAscending = 3;

    /// Adds the agent-radius override pair; no surface yet.
    WalkableActor(const qx::GlobalID& globalId, int index, std::string name);
    /// Deletes the surface record (and its map).
    ~WalkableActor() override;

    // ---- Object interface --------------------------------------------------
    /// The scene-object checks; for an actor with a surface record also:
    /// issue 11013 when the geometry is not walkable, else 11011 / 11012
    /// when its obstacle map would be very large / too large (either fails).
    bool Validate(IssueSet& issues) override;
    /// The network-actor copy, a clone of the other's surface record and the
    /// caches; false when the other is not a walkable actor. The population
    /// and counts are not copied.
    bool CopyFrom(const SimObject* other) override;
    /// Refreshes the surface record, fills the caches, zeroes the population
    /// and counts, then the network-actor compile.
    bool CompileForSimulation(const Settings& settings) override;
    /// The network-actor version, then the caches go back to their reset
    /// values; the surface record and its map stay.
    bool DeleteCompile() override;
    /// An override's value is in use only while its switch is on; the two
    /// ignore switches only while the surface is not virtual.
    bool IsAttributeInUse(const Attribute& attribute) const override;
    WalkableActor* AsWalkableActor() override { return this; }
    const WalkableActor* AsWalkableActor() const override { return this; }
    /// Random placement needs the obstacle map; refuses in this build.
    bool PlaceAgentAtRandom(NetworkAgent* agent) override;
    /// Marshals belong to the navigation network; refuses in this build.
    Marshal* CreateMarshal(NetworkChannel* channel) override;
    /// Agents leaving for another actor or the end of the simulation lower
    /// the population (removed-here + 1 for the latter); then the base.
    void CountAgentsOut(const NetworkAgentList& agents, NetworkActor* other) override;
    /// The base, then each agent stands on this surface (and, coming from
    /// elsewhere, counts a visit); agents from elsewhere raise the population
    /// (created-here + 1 when they come from no actor).
    void CountAgentsIn(const NetworkAgentList& agents, NetworkActor* other) override;

    // ---- Surface answers (flat-surface defaults) ----------------------------
    virtual bool IsVirtual() const;
    /// True on a virtual surface; else the attribute. Never cached.
    virtual bool IsIgnoreBarriers() const;
    virtual bool IsIgnoreNeighbors() const;
    /// Vertical projection of a point onto the surface; refuses in this build.
    virtual bool ProjectOntoSurface(const Vec3f& point, Vec3f& projected) const;
    /// The unpadded obstacle map, owned by the caller; refuses in this build.
    virtual geometry::ObstacleMap* CreateEmptyObstacleMap() const;
    virtual bool IsInclined() const { return false; }
    /// Radians.
    virtual float GetRiseAngle() const { return 0.0f; }
    /// Metres.
    virtual float GetEchoRange() const { return 5.0f; }
    virtual bool HasLocalMaxSpeed() const;
    /// The speed capped by the local limit for the move state (the up limit
    /// while ascending); unchanged without a local limit.
    virtual float ClampToLocalMaxSpeed(float speed, int moveState, int movementStandard) const;
    /// 0: walkway level-of-service table.
    virtual int GetLevelOfServiceKind() const { return 0; }
    virtual float GetSpeedFactor(int moveState, int movementStandard) const;
    /// 1.4 for PD 7974 (standard 2), else 1.
    virtual float GetSpeedConstant(int moveState, int movementStandard) const;
    /// Whether the actor has a map-resolution attribute.
    virtual bool HasSurfaceMapResolution() const;
    /// Metres per cell of the map resolution; 0 without the attribute.
    virtual float GetSurfaceMapResolution() const;

    // ---- Surface record ---------------------------------------------------------
    /// Takes ownership (null drops the record). A new record is given the
    /// body's first geometry and the map resolution's cell size.
    void SetWalkableSurface(WalkableSurface* surface);
    WalkableSurface* GetWalkableSurface() const { return surface_.get(); }
    /// The record's obstacle map; null without record or map.
    geometry::ObstacleMap* GetCompiledSurfaceData();
    const geometry::ObstacleMap* GetCompiledSurfaceData() const;
    bool HasValidCompiledSurface() const;

    // ---- Local overrides ------------------------------------------------------------
    /// Metres; -1 without the attribute (or, compiled, without the override).
    float GetLocalAgentBodyRadius() const;
    bool HasLocalAgentBodyRadius() const;
    int GetLocalMovementStandard() const;
    bool HasLocalMovementStandard() const;
    float GetLocalDirectionBias() const;
    bool HasLocalDirectionBias() const;
    /// m/s; -1 without the attribute.
    float GetLocalMaxSpeedUp() const;
    /// m/s; the flat limit, else the down limit, else -1.
    float GetLocalMaxSpeedDownOrFlat() const;

    // ---- Agent bookkeeping -----------------------------------------------------------
    int GetPopulation() const { return population_.load(std::memory_order_relaxed); }
    int GetCreatedHereCount() const { return createdHere_.load(std::memory_order_relaxed); }
    int GetRemovedHereCount() const { return removedHere_.load(std::memory_order_relaxed); }

private:
    bool GetBool(int typeId, bool absent) const;
    void ResetCaches();
    // Gives the record the body's first geometry and the resolution's cell size.
    void RefreshSurface();
    // As compiling does: the geometry, then the resolution as the largest
    // cell size and the requested one.
    void PrepareSurfaceForCompile();

    std::atomic<int> population_{0};
    std::atomic<int> createdHere_{0};
    std::atomic<int> removedHere_{0};
    std::unique_ptr<WalkableSurface> surface_;
    bool cachedVirtual_ = false;
    bool cachedIgnoreNeighbors_ = false;
    bool cachedMovementStandardEnabled_ = false;
    int cachedMovementStandard_ = 1;
    float cachedAgentBodyRadius_ = -1.0f;
    float cachedMaxSpeedUp_ = -1.0f;
    float cachedMaxSpeedDownOrFlat_ = -1.0f;
    bool cachedDirectionBiasEnabled_ = false;
    float cachedDirectionBias_ = -1.0f;
};
