#include "model/actors/PortalActor.h"

#include "model/actors/FloorLookup.h"

#include <cmath>
#include <optional>
#include <vector>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/ReferenceCounted.h"
#include "core/TextConversion.h"
#include "core/Tri3d.h"
#include "model/scene/Body.h"
#include "geometry/GoalLineGeometry.h"
#include "geometry/LineSeg3d.h"
#include "geometry/MeshGeometry.h"
#include "model/issues/IssueSet.h"
#include "model/issues/NetworkIssue.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObjectAttr.h"
#include "model/actors/FloorActor.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/actors/PortalAttr.h"
#include "model/scene/SceneObjectAttr.h"

namespace {

constexpr double kSupportRadius = 0.15;
constexpr double kHeightTolerance = 0.25;

std::vector<double> ReadGoalPositions(const Body* body)
{
    if (body == nullptr)
        return {};
    return body->GetAttributeOrDefault(PortalAttr::GoalPointPositions::TypeId()).GetVectorDoubleCopy();
}

// The distance from `point` straight down to the mesh, when the mesh lies
// within `drop` below it.
bool DropOnto(const geometry::MeshGeometry& mesh, const Vec3d& point, double drop, double& distance)
{
    const std::optional<double> hit =
        geometry::goal::NearestSegmentHit(mesh, point, Vec3d(point.x, point.y - drop, point.z));
    if (!hit)
        return false;
    distance = *hit * drop;
    return true;
}

const geometry::MeshGeometry* FloorMesh(const FloorActor& floor)
{
    const Body* body = floor.GetBody();
    const geometry::Geometry* first = body != nullptr ? body->GetGeometryAtIndex(0) : nullptr;
    return first != nullptr ? first->AsMeshGeometry() : nullptr;
}

// The enabled floor with a mesh that lies nearest below the point (within
// `drop`) and holds it up at `radius` all round; the first of equal ones in
// ascending index. Null when none does.
FloorActor* FindFloorUnder(const ObjectDB& db, const Vec3d& point, const Vec3d& along, double radius, double drop)
{
    FloorActor* best = nullptr;
    double bestDistance = 0.0;
    for (const auto& [index, actor] : db.GetKindTable<FloorActor>()) {
        if (actor == nullptr || !actor->IsEnabled())
            continue;
        const geometry::MeshGeometry* mesh = FloorMesh(*actor);
        double distance = 0.0;
        if (mesh == nullptr || !DropOnto(*mesh, point, drop, distance))
            continue;
        if (best != nullptr && distance >= bestDistance)
            continue;
        if (!FitsFootprint(*actor, point, along, radius, drop))
            continue;
        best = actor;
        bestDistance = distance;
    }
    return best;
}

}  // namespace

geometry::MeshGeometry* PortalActor::S_DefaultMesh()
{
    static geometry::MeshGeometry* S_mesh = [] {
        const std::vector<Tri3d> triangles = {
            Tri3d(Vec3d(2.5, 0.02, -0.25), Vec3d(-2.5, 0.02, -0.25), Vec3d(-2.5, 0.02, 0.25)),
            Tri3d(Vec3d(2.5, 0.02, -0.25), Vec3d(-2.5, 0.02, 0.25), Vec3d(2.5, 0.02, 0.25)),
        };
        auto* mesh = new geometry::MeshGeometry(triangles, 1e-6);
        // Held for the life of the process: every portal shares it.
        zr::AddReference(mesh);
        return mesh;
    }();
    return S_mesh;
}

PortalActor::PortalActor(const qx::GlobalID& globalId, int index, std::string name)
    : NetworkActor(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), Attribute::EmptyAllowed);
    AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    AddInternalAttribute(std::make_unique<PortalAttr::ForceCostTree>());
    AddInternalAttribute(std::make_unique<PortalAttr::Floor>());
    AddInternalAttribute(std::make_unique<PortalAttr::GoalPointFloorA>());
    AddInternalAttribute(std::make_unique<PortalAttr::GoalPointFloorB>());
    GetBody()->AddAttribute(new PortalAttr::GoalEdgeIndices());
    GetBody()->AddAttribute(new PortalAttr::GoalPointPositions());
    AddAttribute(std::make_unique<PortalAttr::SpawnAngleDegrees>());
    AddAttribute(std::make_unique<PortalAttr::Distribution>());
    AddAttribute(std::make_unique<PortalAttr::NetworkBehavior>());
    AddAttributeWithFlags(std::make_unique<PortalAttr::ActionEnter>(), Attribute::EmptyAllowed);
    AddAttributeWithFlags(std::make_unique<PortalAttr::ActionWaypoint>(), Attribute::EmptyAllowed);
    AddAttributeWithFlags(std::make_unique<PortalAttr::DrawGoalLine>(), 48);
    AddAttributeWithFlags(std::make_unique<PortalAttr::DrawStartAngle>(), 48);
    AddAttributeWithFlags(std::make_unique<PortalAttr::DrawApproachMap>(), 512 | S_internalAttributeFlags);
    SetGeometryAtIndex(0, S_DefaultMesh(), false);
    UpdateGoalPoints();
}

PortalActor::~PortalActor()
{
    SimObject::Uninit();
}

SimObject* PortalActor::CreateBlank() const
{
    return new PortalActor();
}

int PortalActor::GetActorType() const
{
    return qx::ActorEnums::PortalActor;
}

void PortalActor::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<PortalActor>(db, this);
}

void PortalActor::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<PortalActor>(db, this);
}

bool PortalActor::Validate(IssueSet& issues)
{
    const bool valid = NetworkActor::Validate(issues);
    if (GetAttributeData(PortalAttr::Floor::TypeId()).GetGlobalID() == qx::GlobalID::Nil()) {
        issues.AddIssue(MakeGoalLineEndsOffFloorIssue(TranslateString("ctxPortalIssue", "Portal goal line"),
                                                      std::string()));
        return false;
    }
    return valid;
}

bool PortalActor::CopyFrom(const SimObject* other)
{
    if (!NetworkActor::CopyFrom(other))
        return false;
    const SceneObject* scene = other != nullptr ? other->AsSceneObject() : nullptr;
    const Actor* actor = scene != nullptr ? scene->AsActor() : nullptr;
    const auto* portal = dynamic_cast<const PortalActor*>(actor);
    if (portal == nullptr)
        return false;
    compiledEntrance_ = portal->compiledEntrance_;
    compiledExit_ = portal->compiledExit_;
    compiledDistribution_ = portal->compiledDistribution_;
    compiledSpawnHeading_ = portal->compiledSpawnHeading_;
    return true;
}

bool PortalActor::ReadXml(const xml::Group* group)
{
    if (!NetworkActor::ReadXml(group))
        return false;
    UpdateGoalPoints();
    return true;
}

bool PortalActor::CompileForSimulation(const Settings& /*settings*/)
{
    throw zr::Exception("Compiling a portal for a simulation is not available in this build.");
}

void PortalActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    NetworkActor::HandleAttributeChange(attribute, previous);
    const int typeId = attribute.GetTypeId();
    if (typeId == PortalAttr::Floor::TypeId())
        DirtyNetwork();
    else if (typeId == SceneObjectAttr::GeometryChangeCount::TypeId())
        UpdateGoalPoints();
}

bool PortalActor::IsExit() const
{
    if (IsCompiled())
        return compiledExit_;
    return GetAttributeData(PortalAttr::NetworkBehavior::TypeId()).GetInt() != NetworkBehaviorEntranceOnly;
}

int PortalActor::GetDistribution() const
{
    if (IsCompiled())
        return compiledDistribution_;
    return GetAttributeData(PortalAttr::Distribution::TypeId()).GetInt();
}

void PortalActor::SetDistribution(int distribution)
{
    if (Attribute* attribute = FindAttributeForUpdate(PortalAttr::Distribution::TypeId())) {
        std::unique_ptr<AttributeData> value = attribute->GetData().Clone();
        value->SetInt(distribution);
        attribute->SetData(*value);
    }
}

std::array<Vec3d, 2> PortalActor::GetGoalLine() const
{
    const std::vector<double> values = ReadGoalPositions(GetBody());
    if (values.size() < 6)
        return {Vec3d(0.0, 0.0, 0.0), Vec3d(0.0, 0.0, 0.0)};
    return {Vec3d(values[0], values[1], values[2]), Vec3d(values[3], values[4], values[5])};
}

void PortalActor::UpdateGoalPoints()
{
    Body* body = GetBody();
    if (body == nullptr || !body->HasAttribute(PortalAttr::GoalEdgeIndices::TypeId()))
        return;
    const geometry::Geometry* first = body->GetGeometryAtIndex(0);
    const geometry::MeshGeometry* mesh = first != nullptr ? first->AsMeshGeometry() : nullptr;
    if (mesh == nullptr)
        return;

    const int edgeCount = mesh->GetEdgeCount();
    std::vector<Vec3d> midpoints;
    midpoints.reserve(static_cast<std::size_t>(edgeCount));
    for (int edge = 0; edge < edgeCount; ++edge)
        midpoints.push_back(mesh->GetEdge(edge).Midpoint());
    int bestI = -1;
    int bestJ = -1;
    double bestDistance = -1.0;
    for (int i = 0; i < edgeCount; ++i) {
        for (int j = i + 1; j < edgeCount; ++j) {
            const Vec3d d = midpoints[static_cast<std::size_t>(j)] - midpoints[static_cast<std::size_t>(i)];
            const double distance = d.x * d.x + d.y * d.y + d.z * d.z;
            // Strictly farther only: of equally far pairs the first one stays.
            if (distance > bestDistance) {
                bestDistance = distance;
                bestI = i;
                bestJ = j;
            }
        }
    }
    if (bestI >= 0)
        body->SetAttributeDataValue<std::vector<int>>(PortalAttr::GoalEdgeIndices::TypeId(),
                                                      std::vector<int>{bestI, bestJ});

    const std::vector<int>& edges =
        body->GetAttributeOrDefault(PortalAttr::GoalEdgeIndices::TypeId()).GetVectorIntRef();
    // A mesh with fewer than two edges leaves stored edge numbers that it may
    // not have: the goal line then stays as it was.
    const auto isEdge = [&](int edge) { return edge >= 0 && edge < mesh->GetEdgeCount(); };
    if (edges.size() < 2 || !isEdge(edges[0]) || !isEdge(edges[1]))
        return;
    const Vec3d a = mesh->GetEdge(edges[0]).Midpoint();
    const Vec3d b = mesh->GetEdge(edges[1]).Midpoint();
    const Vec3d d = b - a;
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const Vec3d u = length > 0.0 ? Vec3d(d.x / length, d.y / length, d.z / length) : d;
    const double lift = static_cast<double>(0.01f);
    const Vec3d p = a + u * 0.2 + Vec3d(0.0, lift, 0.0);
    const Vec3d q = b - u * 0.2 + Vec3d(0.0, lift, 0.0);
    body->SetAttributeDataValue<std::vector<double>>(PortalAttr::GoalPointPositions::TypeId(),
                                                     std::vector<double>{p.x, p.y, p.z, q.x, q.y, q.z});
}

double PortalActor::ComputeSpawnHeading(double startAngle) const
{
    const std::array<Vec3d, 2> line = GetGoalLine();
    const double dx = line[1].x - line[0].x;
    const double dz = line[1].z - line[0].z;
    const double lengthSquared = dx * dx + dz * dz;
    if (!(lengthSquared > 0.0))
        return startAngle;
    // The shortest-arc turn about +Y from +Z onto the direction: the axis is
    // (0, x, 0) and the quaternion's w is 1 + z for the unit direction.
    const double length = std::sqrt(lengthSquared);
    const double x = dx / length;
    const double z = dz / length;
    const double w = 1.0 + z;
    double angle = 0.0;
    if (w <= 0.0 || (x == 0.0 && z < 0.0))
        angle = M_PI;  // straight back along -Z: half a turn
    else
        angle = std::copysign(2.0 * std::atan2(std::abs(x), w), x);
    return angle + S_quarterTurn + startAngle;
}

double PortalActor::GetSpawnHeading() const
{
    if (IsCompiled())
        return compiledSpawnHeading_;
    const double degrees = GetAttributeData(PortalAttr::SpawnAngleDegrees::TypeId()).GetDouble();
    return ComputeSpawnHeading(degrees * M_PI / 180.0);
}

void PortalActor::ForEachNetworkConnectedGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const
{
    const qx::GlobalID floor = GetAttributeData(PortalAttr::Floor::TypeId()).GetGlobalID();
    if (floor != qx::GlobalID::Nil())
        visit(floor);
}

void PortalActor::ForEachNetworkConnectedInGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const
{
    ForEachNetworkConnectedGlobalID(visit);
}

void PortalActor::ForEachNetworkConnectedOutGlobalID(
    const std::function<void(const qx::GlobalID&)>& /*visit*/) const
{
}

void PortalActor::UpdateNetworkReferences()
{
    ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return;
    const qx::GlobalID oldFloor = GetAttributeData(PortalAttr::Floor::TypeId()).GetGlobalID();
    // ::FloorActor: inside an actor the plain name is the actor-type constant.
    if (::FloorActor* floor = ObjectTable::FindById<::FloorActor>(*db, oldFloor))
        floor->RemoveConnectedOut(GetGlobalID());

    const std::array<Vec3d, 2> line = GetGoalLine();
    const Vec3d along = line[1] - line[0];
    ::FloorActor* underA = FindFloorUnder(*db, line[0], along, kSupportRadius, kHeightTolerance);
    ::FloorActor* underB = FindFloorUnder(*db, line[1], along, kSupportRadius, kHeightTolerance);
    if (Attribute* attribute = FindAttributeForUpdate(PortalAttr::GoalPointFloorA::TypeId()))
        attribute->SetValue<int>(underA != nullptr ? underA->GetIndex() : -1);
    if (Attribute* attribute = FindAttributeForUpdate(PortalAttr::GoalPointFloorB::TypeId()))
        attribute->SetValue<int>(underB != nullptr ? underB->GetIndex() : -1);

    Attribute* floorAttribute = FindAttributeForUpdate(PortalAttr::Floor::TypeId());
    if (underA != nullptr && underB != nullptr && underA->GetIndex() == underB->GetIndex()) {
        underA->AddConnectedOut(GetGlobalID());
        if (floorAttribute != nullptr)
            floorAttribute->SetValue<qx::GlobalID>(underA->GetGlobalID());
    } else if (floorAttribute != nullptr) {
        floorAttribute->SetValue<qx::GlobalID>(qx::GlobalID::Nil());
    }
}

void PortalActor::Describe(zr::Log& log) const
{
    NetworkActor::Describe(log);
    const int degrees = static_cast<int>(GetSpawnHeading() * 180.0 / M_PI);
    std::string angle = "Spawn Angle         : %1 degree";
    log << "Is Entrance         : " << "True" << "\n";
    log << "Is Exit             : " << (IsExit() ? "True" : "False") << "\n";
    log << FormatArgInt(angle, degrees) << "\n";
    log << "Distribution Type   : " << IntToString(GetDistribution()) << "\n";
    log << "Object Under Portal  : " << IntToString(compiledFloorIndex_) << "\n";
    log << "\n";
}
