#include "model/actors/WalkableActor.h"

#include <algorithm>

#include "attributes/Attribute.h"
#include "attributes/EngineEnums.h"
#include "core/Exception.h"
#include "model/scene/Body.h"
#include "geometry/Geometry.h"
#include "model/issues/GeometryIssue.h"
#include "model/issues/IssueSet.h"
#include "model/actors/WalkableActorAttr.h"
#include "model/actors/WalkableSurface.h"

namespace {

// Above this estimate of map cells the map is very large (a warning) and
// above the second too large (an error).
constexpr double kVeryLargeCellEstimate = 500000000.0;
constexpr double kTooLargeCellEstimate = 4000000000.0;

}  // namespace

WalkableActor::WalkableActor(const qx::GlobalID& globalId, int index, std::string name)
    : NetworkActor(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<WalkableActorAttr::LocalAgentRadius>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalAgentRadiusEnabled>());
}

WalkableActor::~WalkableActor() = default;

// ---- Object interface ----------------------------------------------------------

bool WalkableActor::Validate(IssueSet& issues)
{
    const bool result = SceneObject::Validate(issues);
    if (!surface_)
        return result;
    Body* body = GetBody();
    const geometry::Geometry* geometry = body != nullptr ? body->GetFirstGeometry() : nullptr;
    if (!WalkableSurface::HasHorizontalArea(geometry)) {
        issues.PushObjectContext(this);
        issues.AddIssue(MakeNotWalkableIssue());
        issues.PopContext();
        return false;
    }
    // Validation runs before compilation: judge the map with the cell size
    // the compilation will use, not one left from an earlier geometry or
    // resolution.
    if (!IsCompiled())
        PrepareSurfaceForCompile();
    UpdateHandles();
    const BoundingBox3d box = body->GetBoundingBoxd();
    const double extentX = box.max.x - box.min.x;
    const double extentZ = box.max.z - box.min.z;
    const double cell = surface_->GetCellSize();
    const double estimate = 4.0 * extentX * extentZ / (cell * cell);
    if (estimate <= kVeryLargeCellEstimate)
        return result;
    issues.PushObjectContext(this);
    if (estimate > kTooLargeCellEstimate)
        issues.AddIssue(MakeGeometryTooLargeIssue());
    else
        issues.AddIssue(MakeGeometryVeryLargeIssue());
    issues.PopContext();
    return false;
}

bool WalkableActor::CopyFrom(const SimObject* other)
{
    if (!NetworkActor::CopyFrom(other))
        return false;
    const WalkableActor* source = other->AsSceneObject()->AsActor()->AsWalkableActor();
    if (source == nullptr)
        return false;
    SetWalkableSurface(source->surface_ ? source->surface_->Clone() : nullptr);
    cachedVirtual_ = source->cachedVirtual_;
    cachedIgnoreNeighbors_ = source->cachedIgnoreNeighbors_;
    cachedMovementStandardEnabled_ = source->cachedMovementStandardEnabled_;
    cachedMovementStandard_ = source->cachedMovementStandard_;
    cachedAgentBodyRadius_ = source->cachedAgentBodyRadius_;
    cachedMaxSpeedUp_ = source->cachedMaxSpeedUp_;
    cachedMaxSpeedDownOrFlat_ = source->cachedMaxSpeedDownOrFlat_;
    cachedDirectionBiasEnabled_ = source->cachedDirectionBiasEnabled_;
    cachedDirectionBias_ = source->cachedDirectionBias_;
    return true;
}

bool WalkableActor::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    PrepareSurfaceForCompile();
    // Not compiled yet, so every getter below reads the attributes.
    cachedVirtual_ = IsVirtual();
    cachedIgnoreNeighbors_ = IsIgnoreNeighbors();
    cachedMovementStandardEnabled_ = GetBool(WalkableActorAttr::LocalMovementStandardEnabled::TypeId(), false);
    cachedMovementStandard_ = GetLocalMovementStandard();
    cachedAgentBodyRadius_ =
        GetBool(WalkableActorAttr::LocalAgentRadiusEnabled::TypeId(), false) ? GetLocalAgentBodyRadius() : -1.0f;
    cachedDirectionBiasEnabled_ = GetBool(WalkableActorAttr::LocalDirectionBiasEnabled::TypeId(), false);
    cachedDirectionBias_ = cachedDirectionBiasEnabled_ ? GetLocalDirectionBias() : -1.0f;
    if (HasLocalMaxSpeed()) {
        cachedMaxSpeedUp_ = GetLocalMaxSpeedUp();
        cachedMaxSpeedDownOrFlat_ = GetLocalMaxSpeedDownOrFlat();
    } else {
        cachedMaxSpeedUp_ = -1.0f;
        cachedMaxSpeedDownOrFlat_ = -1.0f;
    }
    population_.store(0, std::memory_order_relaxed);
    createdHere_.store(0, std::memory_order_relaxed);
    removedHere_.store(0, std::memory_order_relaxed);
    return NetworkActor::CompileForSimulation(settings);
}

bool WalkableActor::DeleteCompile()
{
    if (!IsCompiled())
        return true;
    if (!NetworkActor::DeleteCompile())
        return false;
    ResetCaches();
    return true;
}

void WalkableActor::PrepareSurfaceForCompile()
{
    if (!surface_)
        return;
    Body* body = GetBody();
    surface_->UpdateFromGeometry(body != nullptr ? body->GetFirstGeometry() : nullptr);
    if (HasSurfaceMapResolution()) {
        const float resolution = GetSurfaceMapResolution();
        surface_->SetMaxCellSize(resolution);
        surface_->SetCellSize(resolution);
    }
}

void WalkableActor::ResetCaches()
{
    cachedVirtual_ = false;
    cachedIgnoreNeighbors_ = false;
    cachedMovementStandardEnabled_ = false;
    cachedMovementStandard_ = 0;
    cachedAgentBodyRadius_ = -1.0f;
    cachedMaxSpeedUp_ = -1.0f;
    cachedMaxSpeedDownOrFlat_ = -1.0f;
    cachedDirectionBiasEnabled_ = false;
    cachedDirectionBias_ = -1.0f;
}

bool WalkableActor::IsAttributeInUse(const Attribute& attribute) const
{
    if (!NetworkActor::IsAttributeInUse(attribute))
        return false;
    namespace W = WalkableActorAttr;
    const int typeId = attribute.GetTypeId();
    if (typeId == W::LocalAgentRadius::TypeId())
        return GetBool(W::LocalAgentRadiusEnabled::TypeId(), false);
    if (typeId == W::LocalDirectionBias::TypeId())
        return GetBool(W::LocalDirectionBiasEnabled::TypeId(), false);
    if (typeId == W::LocalMaxSpeedUp::TypeId() || typeId == W::LocalMaxSpeedDown::TypeId() ||
        typeId == W::LocalMaxSpeedFlat::TypeId())
        return GetBool(W::LocalMaxSpeedEnabled::TypeId(), false);
    if (typeId == W::LocalMovementStandard::TypeId())
        return GetBool(W::LocalMovementStandardEnabled::TypeId(), false);
    if (typeId == W::IsIgnoreBarriers::TypeId() || typeId == W::IsIgnoreNeighbors::TypeId())
        return !GetBool(W::IsVirtual::TypeId(), false);
    return true;
}

bool WalkableActor::PlaceAgentAtRandom(NetworkAgent* /*agent*/)
{
    throw zr::Exception("Placing agents on walkable surfaces is not available in this build.");
}

Marshal* WalkableActor::CreateMarshal(NetworkChannel* /*channel*/)
{
    throw zr::Exception("Marshals of walkable surfaces are not available in this build.");
}

void WalkableActor::CountAgentsOut(const NetworkAgentList& agents, NetworkActor* other)
{
    if (other == nullptr || other->GetIndex() != GetIndex()) {
        population_.fetch_sub(static_cast<int>(agents.size()), std::memory_order_relaxed);
        if (other == nullptr)
            removedHere_.fetch_add(1, std::memory_order_relaxed);
    }
    NetworkActor::CountAgentsOut(agents, other);
}

void WalkableActor::CountAgentsIn(const NetworkAgentList& agents, NetworkActor* other)
{
    NetworkActor::CountAgentsIn(agents, other);
    const bool fromElsewhere = other == nullptr || other->GetIndex() != GetIndex();
    for (NetworkAgent* agent : agents) {
        agent->SetCurrentSurface(this);
        if (fromElsewhere)
            agent->CountVisit(GetIndex());
    }
    if (!fromElsewhere)
        return;
    population_.fetch_add(static_cast<int>(agents.size()), std::memory_order_relaxed);
    if (other == nullptr)
        createdHere_.fetch_add(1, std::memory_order_relaxed);
}

// ---- Surface answers -------------------------------------------------------------

bool WalkableActor::GetBool(int typeId, bool absent) const
{
    const Attribute* attribute = FindAttribute(typeId);
    return attribute != nullptr ? attribute->GetData().GetBool() : absent;
}

bool WalkableActor::IsVirtual() const
{
    if (IsCompiled())
        return cachedVirtual_;
    return GetBool(WalkableActorAttr::IsVirtual::TypeId(), false);
}

bool WalkableActor::IsIgnoreBarriers() const
{
    return IsVirtual() || GetBool(WalkableActorAttr::IsIgnoreBarriers::TypeId(), false);
}

bool WalkableActor::IsIgnoreNeighbors() const
{
    if (IsCompiled())
        return cachedIgnoreNeighbors_;
    return IsVirtual() || GetBool(WalkableActorAttr::IsIgnoreNeighbors::TypeId(), false);
}

bool WalkableActor::ProjectOntoSurface(const Vec3f& /*point*/, Vec3f& /*projected*/) const
{
    throw zr::Exception("Projecting onto walkable surfaces is not available in this build.");
}

geometry::ObstacleMap* WalkableActor::CreateEmptyObstacleMap() const
{
    throw zr::Exception("Obstacle maps are not available in this build.");
}

bool WalkableActor::HasLocalMaxSpeed() const
{
    if (IsCompiled())
        return cachedMaxSpeedDownOrFlat_ > 0.0f;
    return GetBool(WalkableActorAttr::LocalMaxSpeedEnabled::TypeId(), false);
}

float WalkableActor::ClampToLocalMaxSpeed(float speed, int moveState, int /*movementStandard*/) const
{
    if (!HasLocalMaxSpeed())
        return speed;
    const float limit = moveState == S_moveStateAscending ? GetLocalMaxSpeedUp() : GetLocalMaxSpeedDownOrFlat();
    return std::min(speed, limit);
}

float WalkableActor::GetSpeedFactor(int /*moveState*/, int /*movementStandard*/) const
{
    return 1.0f;
}

float WalkableActor::GetSpeedConstant(int /*moveState*/, int movementStandard) const
{
    return movementStandard == static_cast<int>(qx::MovementStandard::PD7974) ? 1.4f : 1.0f;
}

bool WalkableActor::HasSurfaceMapResolution() const
{
    return HasAttribute(SurfaceAttr::MapResolution::TypeId());
}

float WalkableActor::GetSurfaceMapResolution() const
{
    const Attribute* attribute = FindAttribute(SurfaceAttr::MapResolution::TypeId());
    if (attribute == nullptr)
        return 0.0f;
    return SurfaceMapCellSize(static_cast<qx::SurfaceMapResolution>(attribute->GetInt()));
}

// ---- Surface record ------------------------------------------------------------------

void WalkableActor::SetWalkableSurface(WalkableSurface* surface)
{
    if (surface == surface_.get())
        return;
    surface_.reset(surface);
    RefreshSurface();
}

void WalkableActor::RefreshSurface()
{
    if (!surface_)
        return;
    Body* body = GetBody();
    if (body != nullptr && body->GetGeometryCount() > 0)
        surface_->UpdateFromGeometry(body->GetFirstGeometry());
    if (HasSurfaceMapResolution())
        surface_->SetCellSize(GetSurfaceMapResolution());
}

geometry::ObstacleMap* WalkableActor::GetCompiledSurfaceData()
{
    return surface_ ? surface_->GetObstacleMap() : nullptr;
}

const geometry::ObstacleMap* WalkableActor::GetCompiledSurfaceData() const
{
    return surface_ ? surface_->GetObstacleMap() : nullptr;
}

bool WalkableActor::HasValidCompiledSurface() const
{
    return GetCompiledSurfaceData() != nullptr;
}

// ---- Local overrides -----------------------------------------------------------------------

float WalkableActor::GetLocalAgentBodyRadius() const
{
    if (IsCompiled())
        return cachedAgentBodyRadius_;
    const Attribute* attribute = FindAttribute(WalkableActorAttr::LocalAgentRadius::TypeId());
    return attribute != nullptr ? static_cast<float>(attribute->GetDouble()) : -1.0f;
}

bool WalkableActor::HasLocalAgentBodyRadius() const
{
    if (IsCompiled())
        return cachedAgentBodyRadius_ > 0.0f;
    return GetBool(WalkableActorAttr::LocalAgentRadiusEnabled::TypeId(), false);
}

int WalkableActor::GetLocalMovementStandard() const
{
    if (IsCompiled())
        return cachedMovementStandard_;
    const Attribute* attribute = FindAttribute(WalkableActorAttr::LocalMovementStandard::TypeId());
    return attribute != nullptr ? attribute->GetInt() : static_cast<int>(qx::MovementStandard::Fruin);
}

bool WalkableActor::HasLocalMovementStandard() const
{
    if (IsCompiled())
        return cachedMovementStandardEnabled_;
    return GetBool(WalkableActorAttr::LocalMovementStandardEnabled::TypeId(), false);
}

float WalkableActor::GetLocalDirectionBias() const
{
    if (IsCompiled())
        return cachedDirectionBias_;
    const Attribute* attribute = FindAttribute(WalkableActorAttr::LocalDirectionBias::TypeId());
    return attribute != nullptr ? qx::GetDirectionBiasValue(attribute->GetInt()) : -1.0f;
}

bool WalkableActor::HasLocalDirectionBias() const
{
    if (IsCompiled())
        return cachedDirectionBiasEnabled_;
    return GetBool(WalkableActorAttr::LocalDirectionBiasEnabled::TypeId(), false);
}

float WalkableActor::GetLocalMaxSpeedUp() const
{
    if (IsCompiled())
        return cachedMaxSpeedUp_;
    const Attribute* attribute = FindAttribute(WalkableActorAttr::LocalMaxSpeedUp::TypeId());
    return attribute != nullptr ? static_cast<float>(attribute->GetDouble()) : -1.0f;
}

float WalkableActor::GetLocalMaxSpeedDownOrFlat() const
{
    if (IsCompiled())
        return cachedMaxSpeedDownOrFlat_;
    if (const Attribute* flat = FindAttribute(WalkableActorAttr::LocalMaxSpeedFlat::TypeId()))
        return static_cast<float>(flat->GetDouble());
    if (const Attribute* down = FindAttribute(WalkableActorAttr::LocalMaxSpeedDown::TypeId()))
        return static_cast<float>(down->GetDouble());
    return -1.0f;
}
