#include "model/actors/VerticalCEActor.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "app/Log.h"
#include "core/MessageFormat.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/CEActorAttr.h"
#include "model/actors/CENetworkCompiler.h"
#include "model/actors/VerticalCEActorAttr.h"
#include "model/actors/WalkableActorAttr.h"
#include "model/actors/WalkableSurface.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Both goal lines sit 0.2 m inside their goal edges.
constexpr double kGoalInsets = 0.4;

float DegreesToRadians(double degrees)
{
    return static_cast<float>(degrees * kPi / 180.0);
}

}  // namespace

VerticalCEActor::VerticalCEActor(const qx::GlobalID& globalId, int index, std::string name)
    : CEActor(globalId, index, std::move(name))
{
    SetWalkableSurface(new WalkableSurface());
    AddAttribute(std::make_unique<VerticalCEActorAttr::RiseAngleUseCustom>());
    AddAttribute(std::make_unique<VerticalCEActorAttr::RiseAngleDegree>());
}

VerticalCEActor::~VerticalCEActor() = default;

void VerticalCEActor::AddSlopedElementAttributes()
{
    AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    AddAttribute(std::make_unique<WalkableActorAttr::IsVirtual>());
    AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreBarriers>(BoolAttributeData(true)));
    AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreNeighbors>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandardEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandard>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBias>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBiasEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedUp>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedDown>());
    AddPriorityAndDirectionAttributes();
}

void VerticalCEActor::InstallDefaultGeometry(geometry::MeshGeometry* mesh, const std::array<Vec3d, 4>& probes)
{
    SetGeometryAtIndex(0, mesh, true);
    Body* body = GetBody();
    body->AddAttribute(new CEActorAttr::GoalVertexIndices());
    body->AddAttribute(new CEActorAttr::GoalPointPositions());
    std::vector<int> indices;
    for (const Vec3d& probe : probes)
        indices.push_back(GetNearestVertexIndex(probe));
    body->SetAttributeDataValue<std::vector<int>>(CEActorAttr::GoalVertexIndices::TypeId(), indices);
    UpdateGoalGeometry();
}

bool VerticalCEActor::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    return CEActor::Init(settings);
}

bool VerticalCEActor::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    if (!CEActor::CompileForSimulation(settings))
        return false;
    // Entries lead onto the element, exits off it. Two-way: P is the exit
    // at the ball end, Q the one at the box end; one way: P is the entry.
    const std::vector<NetworkChannel*>& entries = GetInChannels();
    const std::vector<NetworkChannel*>& exits = GetOutChannels();
    const bool twoWay = GetDirection() == static_cast<int>(qx::CEDirection::Bidirectional);
    if (twoWay ? (entries.size() != 2 || exits.size() < 2) : (entries.size() != 1 || exits.size() != 1))
        return false;
    NetworkChannel* p = twoWay ? exits[1] : entries[0];
    NetworkChannel* q = exits[0];

    const bool custom = GetAttributeData(VerticalCEActorAttr::RiseAngleUseCustom::TypeId()).GetBool();
    const float angle =
        custom ? DegreesToRadians(GetAttributeData(VerticalCEActorAttr::RiseAngleDegree::TypeId()).GetDouble())
               : ComputeRiseAngle();
    ApplyRiseAngle(angle);

    // The compiler was there for the element's compile, or it would have
    // refused.
    CENetworkCompiler* compiler = GetCENetworkCompiler();
    const auto [qKind, pKind] = ClassifySlopeKinds(angle, compiler->GetEndHeight(*q), compiler->GetEndHeight(*p));
    compiler->SetSlopeKind(*q, qKind);
    if (twoWay)
        compiler->SetSlopeKind(*p, pKind);
    return true;
}

void VerticalCEActor::ApplyRiseAngle(float angle)
{
    compiledRiseAngle_ = angle;
    for (int column = 0; column < 3; ++column) {
        factors_[0][static_cast<size_t>(column)] = ComputeFactorA(column, angle);
        factors_[1][static_cast<size_t>(column)] = ComputeFactorB(column, angle);
        factors_[2][static_cast<size_t>(column)] = ComputeLimit(column, angle);
    }
    separationDistance_ = ComputeSeparationDistance(angle);
}

std::pair<int, int> VerticalCEActor::ClassifySlopeKinds(float angle, double qEndHeight, double pEndHeight)
{
    if (angle < S_inclineLimit)
        return {0, 0};
    if (qEndHeight > pEndHeight)
        return {3, 4};
    return {4, 3};
}

void VerticalCEActor::Describe(zr::Log& log) const
{
    CEActor::Describe(log);
    std::string line = "Rise Angle : %1 degrees";
    FormatArgInt(line, static_cast<int>(GetRiseAngle() * 180.0 / kPi));
    log << line << std::endl << std::endl;
}

float VerticalCEActor::GetRiseAngle() const
{
    if (IsCompiled())
        return compiledRiseAngle_;
    if (!GetAttributeData(VerticalCEActorAttr::RiseAngleUseCustom::TypeId()).GetBool())
        return ComputeRiseAngle();
    return DegreesToRadians(GetAttributeData(VerticalCEActorAttr::RiseAngleDegree::TypeId()).GetDouble());
}

bool VerticalCEActor::IsInclined() const
{
    const float angle = GetRiseAngle();
    return angle > S_inclineLimit || angle < -S_inclineLimit;
}

float VerticalCEActor::GetEchoRange() const
{
    return separationDistance_;
}

float VerticalCEActor::GetSpeedFactor(int moveState, int movementStandard) const
{
    if ((moveState == 3 || moveState == 4) && movementStandard >= 0 && movementStandard < 3)
        return factors_[moveState == 3 ? 0 : 1][static_cast<size_t>(movementStandard)];
    return CEActor::GetSpeedFactor(moveState, movementStandard);
}

float VerticalCEActor::GetSpeedConstant(int moveState, int movementStandard) const
{
    if ((moveState == 3 || moveState == 4) && movementStandard >= 0 && movementStandard < 3)
        return factors_[2][static_cast<size_t>(movementStandard)];
    return CEActor::GetSpeedConstant(moveState, movementStandard);
}

float VerticalCEActor::GetFactor(int row, int column) const
{
    if (row < 0 || row > 2 || column < 0 || column > 2)
        return 1.0f;
    return factors_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

float VerticalCEActor::ComputeRiseAngle() const
{
    const LineSeg3d ball = GetBallGoalLine();
    const LineSeg3d box = GetBoxGoalLine();
    auto single = [](const Vec3d& v) {
        return Vec3d(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
    };
    const Vec3d a[2] = {single(ball.start), single(ball.end)};
    const Vec3d b[2] = {single(box.start), single(box.end)};
    if (GetGoalVertexIndices().size() < 4) {
        std::string message = TranslateString("ctxRouteNetworkIssue", "%1 does not have valid goal lines.");
        FormatArg(message, GetName());
        zr::GlobalLog().WriteLevel(zr::kLogError) << message << std::endl;
        return 0.0f;
    }
    Vec3d bestA = a[0], bestB = b[0];
    double best = (b[0] - a[0]).Length();
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const double distance = (b[j] - a[i]).Length();
            if (distance < best) {
                best = distance;
                bestA = a[i];
                bestB = b[j];
            }
        }
    }
    const double rise = bestB.y - bestA.y;
    const double run =
        std::sqrt((bestB.x - bestA.x) * (bestB.x - bestA.x) + (bestB.z - bestA.z) * (bestB.z - bestA.z)) - kGoalInsets;
    if (rise == 0.0 || run == 0.0)
        return 0.0f;
    return static_cast<float>(std::fabs(std::atan(rise / run)));
}

float VerticalCEActor::ComputeSeparationDistance(float angle) const
{
    if (angle == 0.0f)
        return 5.0f;
    return 1.25f / std::tan(angle);
}

float VerticalCEActor::ComputeFactorA(int /*column*/, float /*angle*/) const
{
    return 1.0f;
}

float VerticalCEActor::ComputeFactorB(int /*column*/, float /*angle*/) const
{
    return 1.0f;
}

float VerticalCEActor::ComputeLimit(int column, float /*angle*/) const
{
    return column == 2 ? 1.4f : 1.0f;
}

float VerticalCEActor::Interpolate4(float x, float x0, float x1, float x2, float x3, float y0, float y1, float y2,
                                    float y3) const
{
    if (x < x0)
        return y0;
    if (x <= x1)
        return Interpolate2(x, x0, x1, y0, y1);
    if (x <= x2)
        return Interpolate2(x, x1, x2, y1, y2);
    if (x <= x3)
        return Interpolate2(x, x2, x3, y2, y3);
    return y3;
}

float VerticalCEActor::Interpolate3(float x, float x0, float x1, float x2, float y0, float y1, float y2) const
{
    if (x < x0)
        return y0;
    if (x <= x1)
        return Interpolate2(x, x0, x1, y0, y1);
    if (x <= x2)
        return Interpolate2(x, x1, x2, y1, y2);
    return y2;
}

float VerticalCEActor::Interpolate2(float x, float x0, float x1, float y0, float y1) const
{
    if (x < x0)
        return y0;
    if (x > x1)
        return y1;
    const float s = (y1 - y0) / (x1 - x0);
    return y1 - s * x1 + s * x;
}
