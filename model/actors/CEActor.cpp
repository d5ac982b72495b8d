#include "model/actors/CEActor.h"

#include <algorithm>
#include <ostream>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/Distribution.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "model/scene/Body.h"
#include "geometry/Geometry.h"
#include "geometry/GoalLineGeometry.h"
#include "geometry/MeshGeometry.h"
#include "model/issues/IssueSet.h"
#include "model/issues/NetworkIssue.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/SimObjectAttr.h"
#include "model/actors/CEActorAttr.h"
#include "model/actors/CEDrawFlagAttr.h"
#include "model/actors/CEGateController.h"
#include "model/actors/CENetworkCompiler.h"
#include "model/actors/FloorActor.h"
#include "model/actors/FloorLookup.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/scene/SceneObjectAttr.h"
#include "model/scene/TwoWayGroupObject.h"

namespace {

const char* const kContext = "ctxCEObject";

// Goal points attach to a floor only when it lies at most this far below them
// and they are at least the radius inside its edge in all four directions.
constexpr double kFloorRadius = 0.15;
constexpr double kFloorDrop = 0.25;
constexpr double kGoalInset = 0.2;

std::shared_ptr<CENetworkCompiler>& NetworkCompilerSlot()
{
    static std::shared_ptr<CENetworkCompiler> S_compiler;
    return S_compiler;
}

// The Direction values.
constexpr int kBallToBox = static_cast<int>(qx::CEDirection::AlphaToOmega);
constexpr int kBoxToBall = static_cast<int>(qx::CEDirection::OmegaToAlpha);
constexpr int kTwoWay = static_cast<int>(qx::CEDirection::Bidirectional);

bool IsNil(const qx::GlobalID& id)
{
    return id == qx::GlobalID::Nil();
}

bool Contains(const std::vector<qx::GlobalID>& ids, const qx::GlobalID& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

CEGateController::~CEGateController() = default;

CENetworkCompiler::~CENetworkCompiler() = default;

void SetCENetworkCompiler(std::shared_ptr<CENetworkCompiler> compiler)
{
    NetworkCompilerSlot() = std::move(compiler);
}

CENetworkCompiler* GetCENetworkCompiler()
{
    return NetworkCompilerSlot().get();
}

CEActor::CEActor(const qx::GlobalID& globalId, int index, std::string name)
    : WalkableActor(globalId, index, std::move(name))
{
    // The first five replace inherited declarations with the values a
    // circulation element uses.
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), 64);
    AddAttributeWithFlags(std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>(), 320);
    AddAttributeWithFlags(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>(), 54);
    AddAttribute(std::make_unique<NetworkActorAttr::QueueCostFactor>());
    AddAttributeWithFlags(std::make_unique<CEActorAttr::Perimeters>(), 320);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::Bank>(), 320);
    AddAttribute(std::make_unique<CEActorAttr::DelayInDistribution>());
    AddAttribute(std::make_unique<CEActorAttr::DelayOutDistribution>());
    AddAttribute(std::make_unique<CEActorAttr::MarshalEnabled>());
    AddAttributeWithFlags(std::make_unique<CEActorAttr::FloorAlpha>(), 54);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::FloorOmega>(), 54);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::GoalPointFloorAlphaA>(), 54);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::GoalPointFloorAlphaB>(), 54);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::GoalPointFloorOmegaA>(), 54);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::GoalPointFloorOmegaB>(), 54);
    AddAttribute(std::make_unique<CEActorAttr::GateEnabled>());
    AddAttribute(std::make_unique<CEActorAttr::GateDefaultState>());
    AddAttribute(std::make_unique<CEActorAttr::GateCost>());
    AddAttribute(std::make_unique<CEActorAttr::GateIgnoreOthersWhenWaiting>());
    AddAttribute(std::make_unique<CEActorAttr::GateWaitStyle>());
    AddAttributeWithFlags(std::make_unique<CEActorAttr::ActionAlphaEnter>(), 64);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::ActionAlphaExit>(), 64);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::ActionOmegaEnter>(), 64);
    AddAttributeWithFlags(std::make_unique<CEActorAttr::ActionOmegaExit>(), 64);
    AddAttribute(std::make_unique<CEActorAttr::ControlFlowEnabled>());
    AddAttribute(std::make_unique<CEActorAttr::ControlFlowType>());
    AddAttribute(std::make_unique<CEActorAttr::ControlFlowRate>());
    AddAttribute(std::make_unique<CEActorAttr::ControlFlowRatePerMeter>());
    AddAttributeWithFlags(std::make_unique<CEDrawFlagAttr::DrawGoalLine>(), 48);
    AddAttributeWithFlags(std::make_unique<CEDrawFlagAttr::DrawGate>(), 48);
    AddAttributeWithFlags(std::make_unique<CEDrawFlagAttr::DrawCEDirection>(), 48);
    AddAttributeWithFlags(std::make_unique<CEDrawFlagAttr::DrawPriorityFlow>(), 48);
    AddAttributeWithFlags(std::make_unique<CEDrawFlagAttr::DrawBallApproachMap>(), 566);
    AddAttributeWithFlags(std::make_unique<CEDrawFlagAttr::DrawBoxApproachMap>(), 566);
}

CEActor::~CEActor() = default;

// ---- Object interface ----------------------------------------------------------------------------

bool CEActor::Validate(IssueSet& issues)
{
    bool result = WalkableActor::Validate(issues);
    const qx::GlobalID alpha = GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID();
    const qx::GlobalID omega = GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID();
    issues.PushObjectContext(this);
    if (IsNil(alpha)) {
        issues.AddIssue(MakeGoalLineEndsOffFloorIssue(TranslateString(kContext, "Ball goal line"), std::string()));
        result = false;
    }
    if (IsNil(omega)) {
        issues.AddIssue(MakeGoalLineEndsOffFloorIssue(TranslateString(kContext, "Box goal line"), std::string()));
        result = false;
    }
    if (!IsNil(alpha) && alpha == omega) {
        issues.AddIssue(MakeGoalLinesOnSameFloorIssue());
        result = false;
    }
    issues.PopContext();
    return result;
}

bool CEActor::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    if (!WalkableActor::Init(settings))
        return false;
    const qx::GlobalID bank = GetAttributeData(CEActorAttr::Bank::TypeId()).GetGlobalID();
    if (!IsNil(bank))
        JoinGroup(bank, true);
    for (const qx::GlobalID& perimeter : GetAttributeData(CEActorAttr::Perimeters::TypeId()).GetVectorGlobalIDCopy())
        JoinGroup(perimeter, true);
    return true;
}

bool CEActor::ReadXml(const xml::Group* group)
{
    if (!WalkableActor::ReadXml(group))
        return false;
    UpdateGoalGeometry();
    return true;
}

bool CEActor::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    CENetworkCompiler* compiler = GetCENetworkCompiler();
    if (compiler == nullptr)
        throw zr::Exception("Compiling circulation element " + GetName() +
                            " into the navigation network is not available in this build.");
    if (!WalkableActor::CompileForSimulation(settings))
        return false;
    if (!CheckEndFloorsForCompile())
        return false;
    return compiler->Compile(*this, settings);
}

bool CEActor::CheckEndFloorsForCompile() const
{
    const qx::GlobalID alpha = GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID();
    const qx::GlobalID omega = GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID();
    auto logError = [this](const char* text) {
        std::string message = TranslateString(kContext, text);
        FormatArg(message, GetName());
        zr::GlobalLog().WriteLevel(zr::kLogError) << message << std::endl;
    };
    bool ok = true;
    if (IsNil(alpha)) {
        logError("Link %1: could not find floor below ball goal line.");
        ok = false;
    }
    if (IsNil(omega)) {
        logError("Link %1 could not find floor below box goal line.");
        ok = false;
    }
    if (!IsNil(alpha) && alpha == omega) {
        logError("Link %1 is connected to the same floor.");
        ok = false;
    }
    return ok;
}

bool CEActor::DeleteCompile()
{
    if (!WalkableActor::DeleteCompile())
        return false;
    ballEntryChannel_ = -1;
    boxEntryChannel_ = -1;
    ballGate_.reset();
    boxGate_.reset();
    return true;
}

void CEActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    WalkableActor::HandleAttributeChange(attribute, previous);
    if (IsInternalUpdate())
        return;
    const int id = attribute.GetTypeId();
    if (id == CEActorAttr::Direction::TypeId()) {
        DirtyNetworkAndNeighbors();
    } else if (id == CEActorAttr::FloorAlpha::TypeId() || id == CEActorAttr::FloorOmega::TypeId()) {
        DirtyNetwork();
    } else if (id == CEActorAttr::Bank::TypeId()) {
        if (IsInObjectDB()) {
            LeaveGroup(previous.GetGlobalID());
            JoinGroup(attribute.GetData().GetGlobalID(), false);
        }
    } else if (id == CEActorAttr::Perimeters::TypeId()) {
        if (IsInObjectDB()) {
            for (const qx::GlobalID& perimeter : previous.GetVectorGlobalIDCopy())
                LeaveGroup(perimeter);
            for (const qx::GlobalID& perimeter : attribute.GetData().GetVectorGlobalIDCopy())
                JoinGroup(perimeter, false);
        }
    } else if (id == CEActorAttr::GateEnabled::TypeId()) {
        ResetAttribute(CEDrawFlagAttr::DrawGate::TypeId());
    } else if (id == CEActorAttr::PriorityEnabled::TypeId()) {
        ResetAttribute(CEDrawFlagAttr::DrawPriorityFlow::TypeId());
    } else if (id == SceneObjectAttr::GeometryChangeCount::TypeId()) {
        UpdateGoalGeometry();
    }
}

bool CEActor::IsAttributeInUse(const Attribute& attribute) const
{
    if (!WalkableActor::IsAttributeInUse(attribute))
        return false;
    const int id = attribute.GetTypeId();
    auto flag = [this](int typeId) { return GetAttributeData(typeId).GetBool(); };
    if (id == CEActorAttr::GateDefaultState::TypeId() || id == CEActorAttr::GateCost::TypeId() ||
        id == CEActorAttr::GateWaitStyle::TypeId() || id == CEActorAttr::GateIgnoreOthersWhenWaiting::TypeId())
        return flag(CEActorAttr::GateEnabled::TypeId());
    // An entry or exit action is in use only at an end that agents step on
    // or off in the element's direction (no direction: both ends).
    const bool towardsBox = id == CEActorAttr::ActionAlphaEnter::TypeId() || id == CEActorAttr::ActionOmegaExit::TypeId();
    const bool towardsBall = id == CEActorAttr::ActionOmegaEnter::TypeId() || id == CEActorAttr::ActionAlphaExit::TypeId();
    if (towardsBox || towardsBall) {
        const Attribute* direction = FindAttribute(CEActorAttr::Direction::TypeId());
        if (direction == nullptr)
            return true;
        const int value = direction->GetData().GetInt();
        return value == 2 || value == (towardsBox ? 0 : 1);
    }
    if (id == CEActorAttr::ControlFlowType::TypeId() || id == CEActorAttr::ControlFlowRate::TypeId() ||
        id == CEActorAttr::ControlFlowRatePerMeter::TypeId())
        return flag(CEActorAttr::ControlFlowEnabled::TypeId());
    if (id == CEActorAttr::PriorityPrimaryYieldToSecondary::TypeId() ||
        id == CEActorAttr::PrioritySecondaryClearArea::TypeId() ||
        id == CEActorAttr::PriorityCommitWhenWaiting::TypeId() || id == CEActorAttr::PriorityDirection::TypeId() ||
        id == CEActorAttr::PriorityDistance::TypeId() || id == CEActorAttr::PriorityCost::TypeId() ||
        id == CEActorAttr::PrioritySecondsUntilOpen::TypeId())
        return flag(CEActorAttr::PriorityEnabled::TypeId());
    return true;
}

// ---- Scene object ----------------------------------------------------------------------------------

void CEActor::ResetGeometry(geometry::Geometry* geometry)
{
    if (Body* body = GetBody()) {
        body->RemoveAttribute(CEActorAttr::GoalVertexIndices::TypeId());
        body->RemoveAttribute(CEActorAttr::GoalPointPositions::TypeId());
        body->RemoveAttribute(CEActorAttr::GoalLineTransposed::TypeId());
    }
    WalkableActor::ResetGeometry(geometry);
}

void CEActor::UpdateAfterTopologyChange()
{
    WalkableActor::UpdateAfterTopologyChange();
    const Body* body = GetBody();
    if (body == nullptr || body->GetFirstGeometry() == nullptr)
        return;
    if (IsRectangular())
        UpdateGoalGeometry();
    else
        ComputeGoalVertexIndices();
}

// ---- Network actor ----------------------------------------------------------------------------------

void CEActor::ForEachNetworkConnectedGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const
{
    const qx::GlobalID alpha = GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID();
    const qx::GlobalID omega = GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID();
    if (alpha == omega)
        return;
    if (!IsNil(alpha))
        visit(alpha);
    if (!IsNil(omega))
        visit(omega);
}

void CEActor::ForEachNetworkConnectedInGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const
{
    const qx::GlobalID alpha = GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID();
    const qx::GlobalID omega = GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID();
    if (alpha == omega)
        return;
    const int direction = GetDirection();
    if (direction != kBoxToBall && !IsNil(alpha))
        visit(alpha);
    if (direction != kBallToBox && !IsNil(omega))
        visit(omega);
}

void CEActor::ForEachNetworkConnectedOutGlobalID(const std::function<void(const qx::GlobalID&)>& visit) const
{
    const qx::GlobalID alpha = GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID();
    const qx::GlobalID omega = GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID();
    if (alpha == omega)
        return;
    const int direction = GetDirection();
    if (direction != kBoxToBall && !IsNil(omega))
        visit(omega);
    if (direction != kBallToBox && !IsNil(alpha))
        visit(alpha);
}

void CEActor::UpdateNetworkReferences()
{
    ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return;
    const KindTable<::FloorActor>& floors = db->GetKindTables().Get<::FloorActor>();
    auto floorOf = [&](const qx::GlobalID& id) -> ::FloorActor* {
        if (IsNil(id))
            return nullptr;
        const int index = db->GetObjectIndexById(id);
        const auto entry = floors.find(index);
        return entry != floors.end() ? entry->second : nullptr;
    };
    const qx::GlobalID self = GetGlobalID();

    // 1. Leave the old floors.
    for (int attributeId : {CEActorAttr::FloorAlpha::TypeId(), CEActorAttr::FloorOmega::TypeId()}) {
        if (::FloorActor* floor = floorOf(GetAttributeData(attributeId).GetGlobalID())) {
            floor->RemoveConnectedIn(self);
            floor->RemoveConnectedOut(self);
        }
    }

    // 2. The floors below the four goal points.
    std::vector<SceneObject*> candidates;
    candidates.reserve(floors.size());
    for (const auto& [index, floor] : floors)
        candidates.push_back(floor);
    auto findFloors = [&](bool transposed) {
        return FindFloorsAtSegmentEnds({ComputeBallGoalLine(transposed), ComputeBoxGoalLine(transposed)}, candidates,
                                       kFloorRadius, kFloorDrop);
    };
    auto sameFloor = [](const SceneObject* a, const SceneObject* b) {
        return a != nullptr && b != nullptr && a->GetIndex() == b->GetIndex();
    };
    auto anEndOnOneFloor = [&](const std::vector<SceneObject*>& f) {
        return sameFloor(f[0], f[1]) || sameFloor(f[2], f[3]);
    };
    Body* body = GetBody();
    const bool transposed = IsGoalLineTransposed();
    std::vector<SceneObject*> found = findFloors(transposed);

    // 3. When neither end rests on one floor but the other pairing lands
    // one, the goal lines were drawn along the wrong pair of edges.
    if (body != nullptr && body->HasAttribute(CEActorAttr::GoalLineTransposed::TypeId()) && !IsRectangular() &&
        !anEndOnOneFloor(found)) {
        std::vector<SceneObject*> other = findFloors(!transposed);
        if (anEndOnOneFloor(other)) {
            body->SetAttributeDataValue<bool>(CEActorAttr::GoalLineTransposed::TypeId(), !transposed);
            found = std::move(other);
        }
    }

    // 4-6. Record the floors; the writes are the element's own.
    SceneObject* ball = sameFloor(found[0], found[1]) ? found[0] : nullptr;
    SceneObject* box = sameFloor(found[2], found[3]) ? found[2] : nullptr;
    Quietly([&] {
        const int goalPointIds[4] = {CEActorAttr::GoalPointFloorAlphaA::TypeId(),
                                     CEActorAttr::GoalPointFloorAlphaB::TypeId(),
                                     CEActorAttr::GoalPointFloorOmegaA::TypeId(),
                                     CEActorAttr::GoalPointFloorOmegaB::TypeId()};
        for (size_t k = 0; k < 4; ++k) {
            if (Attribute* attribute = FindAttributeForUpdate(goalPointIds[k]))
                attribute->SetValue<int>(found[k] != nullptr ? found[k]->GetIndex() : -1);
        }
        if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::FloorAlpha::TypeId()))
            attribute->SetValue<qx::GlobalID>(ball != nullptr ? ball->GetGlobalID() : qx::GlobalID());
        if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::FloorOmega::TypeId()))
            attribute->SetValue<qx::GlobalID>(box != nullptr ? box->GetGlobalID() : qx::GlobalID());
    });

    // 7. Register with the floors by direction, unless both ends rest on one.
    if (sameFloor(ball, box))
        return;
    ::FloorActor* ballFloor = floorOf(ball != nullptr ? ball->GetGlobalID() : qx::GlobalID());
    ::FloorActor* boxFloor = floorOf(box != nullptr ? box->GetGlobalID() : qx::GlobalID());
    const int direction = GetDirection();
    if (direction != kBoxToBall) {
        if (ballFloor != nullptr)
            ballFloor->AddConnectedOut(self);
        if (boxFloor != nullptr)
            boxFloor->AddConnectedIn(self);
    }
    if (direction != kBallToBox) {
        if (boxFloor != nullptr)
            boxFloor->AddConnectedOut(self);
        if (ballFloor != nullptr)
            ballFloor->AddConnectedIn(self);
    }
}

// ---- Goal geometry ------------------------------------------------------------------------------------

const geometry::MeshGeometry* CEActor::GetFirstMesh() const
{
    const Body* body = GetBody();
    if (body == nullptr || !body->HasAnyGeometry())
        return nullptr;
    const geometry::Geometry* first = body->GetFirstGeometry();
    return first != nullptr ? first->AsMeshGeometry() : nullptr;
}

std::vector<int> CEActor::GetGoalVertexIndices() const
{
    const Body* body = GetBody();
    if (body == nullptr)
        return {};
    return body->GetAttributeOrDefault(CEActorAttr::GoalVertexIndices::TypeId()).GetVectorIntCopy();
}

LineSeg3d CEActor::ComputeGoalLine(bool ball, bool transposed) const
{
    const std::vector<int> indices = GetGoalVertexIndices();
    const geometry::MeshGeometry* mesh = GetFirstMesh();
    if (indices.size() < 4 || mesh == nullptr)
        return LineSeg3d();
    const auto [first, second] =
        ball ? geometry::goal::BallLineSlots(transposed) : geometry::goal::BoxLineSlots(transposed);
    return geometry::goal::BuildGoalLine(*mesh, indices[static_cast<size_t>(first)],
                                         indices[static_cast<size_t>(second)]);
}

LineSeg3d CEActor::ComputeBallGoalLine(bool transposed) const
{
    return ComputeGoalLine(true, transposed);
}

LineSeg3d CEActor::ComputeBoxGoalLine(bool transposed) const
{
    return ComputeGoalLine(false, transposed);
}

LineSeg3d CEActor::GetBallGoalLine() const
{
    return ComputeBallGoalLine(IsGoalLineTransposed());
}

LineSeg3d CEActor::GetBoxGoalLine() const
{
    return ComputeBoxGoalLine(IsGoalLineTransposed());
}

bool CEActor::IsGoalLineTransposed() const
{
    const Body* body = GetBody();
    return body != nullptr && body->GetAttributeOrDefault(CEActorAttr::GoalLineTransposed::TypeId()).GetBool();
}

float CEActor::GetGoalLineWidth(int end) const
{
    const LineSeg3d line = end == 0 ? GetBallGoalLine() : GetBoxGoalLine();
    return static_cast<float>(line.GetLength() + 2.0 * kGoalInset);
}

std::vector<Vec3d> CEActor::GetGoalPointPositions() const
{
    const Body* body = GetBody();
    if (body == nullptr)
        return {};
    const std::vector<double> numbers =
        body->GetAttributeOrDefault(CEActorAttr::GoalPointPositions::TypeId()).GetVectorDoubleCopy();
    // A stored list of another length cannot be split into four points; it
    // is treated as not stored, so the goals are found from the mesh.
    if (numbers.size() != 12)
        return {};
    std::vector<Vec3d> points;
    for (size_t k = 0; k < 4; ++k)
        points.emplace_back(numbers[3 * k], numbers[3 * k + 1], numbers[3 * k + 2]);
    return points;
}

std::vector<Vec3d> CEActor::GetGoalCorners() const
{
    const std::vector<int> indices = GetGoalVertexIndices();
    const geometry::MeshGeometry* mesh = GetFirstMesh();
    if (indices.size() < 4 || mesh == nullptr)
        return {};
    const size_t shift = IsGoalLineTransposed() ? 1 : 0;
    std::vector<Vec3d> corners;
    for (size_t k = 0; k < 4; ++k) {
        const int index = indices[(k + shift) % 4];
        if (index < 0 || index >= mesh->GetVertexCount())
            return {};
        corners.push_back(mesh->GetVertices()[static_cast<size_t>(index)]);
    }
    return corners;
}

Vec3d CEActor::GetBallToBoxVector() const
{
    const std::vector<Vec3d> p = GetGoalPointPositions();
    if (p.size() != 4)
        return Vec3d();
    return (p[2] + p[3]) * 0.5 - (p[0] + p[1]) * 0.5;
}

void CEActor::SwapEnds()
{
    const std::vector<int> v = GetGoalVertexIndices();
    if (v.size() != 4)
        return;
    StoreGoalVertexIndices({v[2], v[3], v[0], v[1]});
    StoreGoalPointPositions();
}

void CEActor::StoreGoalVertexIndices(const std::vector<int>& indices)
{
    Body* body = GetBody();
    if (body == nullptr || !body->HasAttributeSet())
        return;
    // A reset geometry dropped the attribute; the new goals bring it back.
    if (!body->HasAttribute(CEActorAttr::GoalVertexIndices::TypeId()))
        body->AddAttribute(new CEActorAttr::GoalVertexIndices());
    body->SetAttributeDataValue<std::vector<int>>(CEActorAttr::GoalVertexIndices::TypeId(), indices);
}

void CEActor::StoreGoalPointPositions()
{
    Body* body = GetBody();
    if (body == nullptr || !body->HasAttributeSet())
        return;
    const bool transposed = IsGoalLineTransposed();
    std::vector<double> numbers;
    numbers.reserve(12);
    for (const LineSeg3d& line : {ComputeBallGoalLine(transposed), ComputeBoxGoalLine(transposed)}) {
        for (const Vec3d& p : {line.start, line.end}) {
            numbers.push_back(p.x);
            numbers.push_back(p.y);
            numbers.push_back(p.z);
        }
    }
    if (!body->HasAttribute(CEActorAttr::GoalPointPositions::TypeId()))
        body->AddAttribute(new CEActorAttr::GoalPointPositions());
    body->SetAttributeDataValue<std::vector<double>>(CEActorAttr::GoalPointPositions::TypeId(), numbers);
}

void CEActor::ComputeGoalVertexIndices()
{
    const geometry::MeshGeometry* mesh = GetFirstMesh();
    if (mesh == nullptr)
        return;
    const auto corners =
        geometry::goal::ComputeGoalCorners(*mesh, GetGoalPointPositions(), GetActorType() == qx::ActorEnums::LinkActor);
    if (!corners)
        return;
    StoreGoalVertexIndices(std::vector<int>(corners->begin(), corners->end()));
    UpdateGoalGeometry();
}

void CEActor::UpdateGoalGeometry()
{
    Body* body = GetBody();
    if (body == nullptr || !body->HasAttribute(CEActorAttr::GoalVertexIndices::TypeId()))
        return;
    std::vector<int> indices = GetGoalVertexIndices();
    const geometry::MeshGeometry* mesh = GetFirstMesh();
    if (indices.empty()) {
        const std::vector<Vec3d> points = GetGoalPointPositions();
        if (!points.empty() && mesh != nullptr) {
            const std::array<int, 4> corners = geometry::goal::RecoverCorners(*mesh, points, kGoalInset, kGoalInset);
            StoreGoalVertexIndices(std::vector<int>(corners.begin(), corners.end()));
            body->SetAttributeDataValue<bool>(CEActorAttr::GoalLineTransposed::TypeId(), false);
        }
        return;
    }
    if (mesh != nullptr && geometry::goal::NormaliseGoalWinding(*mesh, indices, IsGoalLineTransposed()))
        StoreGoalVertexIndices(indices);
    StoreGoalPointPositions();
}

int CEActor::GetNearestVertexIndex(const Vec3d& point) const
{
    const geometry::MeshGeometry* mesh = GetFirstMesh();
    return mesh != nullptr ? mesh->GetNearestVertexIndex(point) : -1;
}

// ---- Bank and perimeters --------------------------------------------------------------------------------

void CEActor::Quietly(const std::function<void()>& change)
{
    const bool was = IsInternalUpdate();
    SetInternalUpdate(true);
    change();
    SetInternalUpdate(was);
}

void CEActor::JoinGroup(const qx::GlobalID& group, bool checkMembership)
{
    ObjectDB* db = GetObjectDB();
    if (db == nullptr || IsNil(group))
        return;
    SimObject* object = db->GetObjectById(group);
    GroupObject* groupObject = object != nullptr ? object->AsGroupObject() : nullptr;
    TwoWayGroupObject* twoWay = groupObject != nullptr ? groupObject->AsTwoWayGroupObject() : nullptr;
    if (twoWay == nullptr)
        return;
    if (checkMembership && (twoWay->HasBaseMemberGlobalID(GetGlobalID()) || !twoWay->AcceptsMember(this)))
        return;
    twoWay->AddMember(GetGlobalID());
}

void CEActor::LeaveGroup(const qx::GlobalID& group)
{
    ObjectDB* db = GetObjectDB();
    if (db == nullptr || IsNil(group))
        return;
    SimObject* object = db->GetObjectById(group);
    GroupObject* groupObject = object != nullptr ? object->AsGroupObject() : nullptr;
    if (TwoWayGroupObject* twoWay = groupObject != nullptr ? groupObject->AsTwoWayGroupObject() : nullptr)
        twoWay->RemoveMember(GetGlobalID());
}

SimObject* CEActor::GetBankObject() const
{
    const qx::GlobalID bank = GetAttributeData(CEActorAttr::Bank::TypeId()).GetGlobalID();
    ObjectDB* db = GetObjectDB();
    if (IsNil(bank) || db == nullptr)
        return nullptr;
    SimObject* object = db->GetObjectById(bank);
    return object != nullptr && object->IsEnabled() ? object : nullptr;
}

int CEActor::GetBankIndex() const
{
    const SimObject* bank = GetBankObject();
    return bank != nullptr ? bank->GetIndex() : -1;
}

void CEActor::SetBank(const qx::GlobalID& bank)
{
    Quietly([&] {
        if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::Bank::TypeId()))
            attribute->SetValue<qx::GlobalID>(bank);
    });
}

void CEActor::ClearBankIf(const qx::GlobalID& bank)
{
    if (GetAttributeData(CEActorAttr::Bank::TypeId()).GetGlobalID() != bank)
        return;
    Quietly([&] { ResetAttribute(CEActorAttr::Bank::TypeId()); });
}

void CEActor::AddPerimeter(const qx::GlobalID& perimeter)
{
    std::vector<qx::GlobalID> ids = GetAttributeData(CEActorAttr::Perimeters::TypeId()).GetVectorGlobalIDCopy();
    if (Contains(ids, perimeter))
        return;
    ids.push_back(perimeter);
    Quietly([&] {
        if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::Perimeters::TypeId()))
            attribute->SetValue<std::vector<qx::GlobalID>>(ids);
    });
}

void CEActor::RemovePerimeter(const qx::GlobalID& perimeter)
{
    std::vector<qx::GlobalID> ids = GetAttributeData(CEActorAttr::Perimeters::TypeId()).GetVectorGlobalIDCopy();
    if (!Contains(ids, perimeter))
        return;
    ids.erase(std::remove(ids.begin(), ids.end(), perimeter), ids.end());
    Quietly([&] {
        if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::Perimeters::TypeId()))
            attribute->SetValue<std::vector<qx::GlobalID>>(ids);
    });
}

void CEActor::SetPerimeters(const std::vector<qx::GlobalID>& perimeters)
{
    // A set: each identifier once, in first-seen order.
    std::vector<qx::GlobalID> ids;
    for (const qx::GlobalID& id : perimeters) {
        if (!Contains(ids, id))
            ids.push_back(id);
    }
    if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::Perimeters::TypeId()))
        attribute->SetValue<std::vector<qx::GlobalID>>(ids);
}

void CEActor::GetCompiledPerimeterIDs(std::vector<int>& indices) const
{
    std::vector<SimObject*> perimeters;
    GetCompiledPerimeters(perimeters);
    for (const SimObject* perimeter : perimeters)
        indices.push_back(perimeter->GetIndex());
}

void CEActor::GetCompiledPerimeters(std::vector<SimObject*>& perimeters) const
{
    ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return;
    for (const qx::GlobalID& id : GetAttributeData(CEActorAttr::Perimeters::TypeId()).GetVectorGlobalIDCopy()) {
        SimObject* object = db->GetObjectById(id);
        if (object != nullptr && object->IsEnabled())
            perimeters.push_back(object);
    }
}

// ---- Flow, priority, delays ----------------------------------------------------------------------------

int CEActor::GetDirection() const
{
    return GetAttributeData(CEActorAttr::Direction::TypeId()).GetInt();
}

void CEActor::SetPriorityDirection(int direction)
{
    if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::PriorityEnabled::TypeId()))
        attribute->SetValue<bool>(true);
    if (Attribute* attribute = FindAttributeForUpdate(CEActorAttr::PriorityDirection::TypeId()))
        attribute->SetValue<int>(direction);
}

bool CEActor::IsPriorityFlowActive() const
{
    return HasAttribute(CEActorAttr::Direction::TypeId()) && GetDirection() == kTwoWay &&
           HasAttribute(CEActorAttr::PriorityEnabled::TypeId()) &&
           GetAttributeData(CEActorAttr::PriorityEnabled::TypeId()).GetBool();
}

bool CEActor::HasDelay(int typeId) const
{
    if (!HasAttribute(typeId))
        return false;
    const std::shared_ptr<Distribution>& delay = GetAttributeData(typeId).GetDistribution();
    return delay != nullptr && !delay->IsZero();
}

bool CEActor::HasDelayIn() const
{
    return HasDelay(CEActorAttr::DelayInDistribution::TypeId());
}

bool CEActor::HasDelayOut() const
{
    return HasDelay(CEActorAttr::DelayOutDistribution::TypeId());
}

float CEActor::GetFlowRateLimit(int end) const
{
    if (!GetAttributeData(CEActorAttr::ControlFlowEnabled::TypeId()).GetBool())
        return -1.0f;
    switch (GetAttributeData(CEActorAttr::ControlFlowType::TypeId()).GetInt()) {
    case qx::FlowRateAbsolute:
        return static_cast<float>(GetAttributeData(CEActorAttr::ControlFlowRate::TypeId()).GetDouble() / 60.0);
    case qx::FlowRatePerMeter:
        return static_cast<float>(GetAttributeData(CEActorAttr::ControlFlowRatePerMeter::TypeId()).GetDouble() *
                                  GetGoalLineWidth(end) / 60.0);
    default:
        return -1.0f;
    }
}

// ---- Gates --------------------------------------------------------------------------------------------------

bool CEActor::IsGated() const
{
    if (IsCompiled())
        return ballGate_ != nullptr || boxGate_ != nullptr;
    return GetAttributeData(CEActorAttr::GateEnabled::TypeId()).GetBool();
}

int CEActor::GetGateState(int end) const
{
    if (!IsGated())
        return GateStateOpenToAll;
    const std::shared_ptr<CEGateController>& gate = end == 1 ? boxGate_ : ballGate_;
    if (!IsCompiled() || gate == nullptr)
        return GateStateUncontrolled;
    if (gate->IsOpenToAll())
        return GateStateOpenToAll;
    return gate->IsClosedToAll() ? GateStateClosed : GateStatePartial;
}

int CEActor::GetDefaultGateState() const
{
    return GetAttributeData(CEActorAttr::GateDefaultState::TypeId()).GetInt() == ControllerEnums::CommandOpen
               ? GateStateOpenToAll
               : GateStateClosed;
}

std::shared_ptr<CEGateController> CEActor::GetGateController(int end) const
{
    if (!IsCompiled())
        return nullptr;
    return end == 1 ? boxGate_ : ballGate_;
}

void CEActor::SetCompiledEnds(int ballEntryChannel, int boxEntryChannel, std::shared_ptr<CEGateController> ballGate,
                              std::shared_ptr<CEGateController> boxGate)
{
    ballEntryChannel_ = ballEntryChannel;
    boxEntryChannel_ = boxEntryChannel;
    ballGate_ = std::move(ballGate);
    boxGate_ = std::move(boxGate);
}

void CEActor::AddPriorityAndDirectionAttributes()
{
    AddAttribute(std::make_unique<CEActorAttr::PriorityEnabled>());
    AddAttribute(std::make_unique<CEActorAttr::PriorityPrimaryYieldToSecondary>());
    AddAttribute(std::make_unique<CEActorAttr::PrioritySecondaryClearArea>());
    AddAttribute(std::make_unique<CEActorAttr::PriorityCommitWhenWaiting>());
    AddAttribute(std::make_unique<CEActorAttr::PriorityDirection>());
    AddAttribute(std::make_unique<CEActorAttr::PriorityDistance>());
    AddAttribute(std::make_unique<CEActorAttr::PriorityCost>());
    AddAttribute(std::make_unique<CEActorAttr::PrioritySecondsUntilOpen>());
    AddAttribute(std::make_unique<CEActorAttr::OpposingFlowCostFactor>());
    AddAttribute(
        std::make_unique<CEActorAttr::Direction>(EnumAttributeData<qx::CEDirection>(qx::CEDirection::Bidirectional)));
}
