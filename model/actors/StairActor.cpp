#include "model/actors/StairActor.h"

#include <cmath>

#include "core/ReferenceCounted.h"
#include "geometry/MeshGeometry.h"
#include "geometry/StraightRunGeometryParameters.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"

namespace {

// 27 and 32 degrees: the empirical stair speeds fall between them.
constexpr float kShallow = 0.471239f;
constexpr float kSteep = 0.558505f;
// The slopes of the four stair geometries of the PD 7974 stair table
// (26.57, 28.44, 32.47 and 36.87 degrees).
constexpr float kPd0 = 0.463734f;
constexpr float kPd1 = 0.496372f;
constexpr float kPd2 = 0.566708f;
constexpr float kPd3 = 0.643503f;
// PD 7974's maximum speed on the level, m/s.
constexpr float kPdLevelSpeed = 1.19f;

}  // namespace

StairActor::StairActor(const qx::GlobalID& globalId, int index, std::string name)
    : VerticalCEActor(globalId, index, std::move(name))
{
    AddSlopedElementAttributes();
    InstallDefaultGeometry(S_GetDefaultMesh(), {Vec3d(0.75, 0.02, -3.5), Vec3d(-0.75, 0.02, -3.5),
                                                Vec3d(-0.75, 2.02, 3.5), Vec3d(0.75, 2.02, 3.5)});
}

StairActor::~StairActor()
{
    SimObject::Uninit();
}

geometry::MeshGeometry* StairActor::S_GetDefaultMesh()
{
    static geometry::MeshGeometry* const S_mesh = [] {
        geometry::MeshGeometry* mesh = StraightRunGeometryParameters::S_GetDefault().CreateGeometry();
        // Held for the life of the library; every stair adds its own reference.
        zr::AddReference(mesh);
        return mesh;
    }();
    return S_mesh;
}

SimObject* StairActor::CreateBlank() const
{
    return new StairActor();
}

void StairActor::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<StairActor>(db, this);
}

void StairActor::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<StairActor>(db, this);
}

float StairActor::ComputeFactorA(int column, float angle) const
{
    if (column != 2)
        return Interpolate2(angle, kShallow, kSteep, 0.426415f, 0.377358f);
    const float c = std::fabs(std::cos(angle));
    return Interpolate4(angle, kPd0, kPd1, kPd2, kPd3, 1.05f * c, 1.0f * c, 0.95f * c, 0.85f * c) / kPdLevelSpeed;
}

float StairActor::ComputeFactorB(int column, float angle) const
{
    if (column != 2)
        return Interpolate2(angle, kShallow, kSteep, 0.573585f, 0.498113f);
    return ComputeFactorA(column, angle);
}

float StairActor::ComputeLimit(int column, float angle) const
{
    if (column != 2)
        return VerticalCEActor::ComputeLimit(column, angle);
    const float c = std::fabs(std::cos(angle));
    return Interpolate4(angle, kPd0, kPd1, kPd2, kPd3, 1.23f * c, 1.16f * c, 1.08f * c, 1.0f * c);
}
