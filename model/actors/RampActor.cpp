#include "model/actors/RampActor.h"

#include "core/ReferenceCounted.h"
#include "core/Tri3d.h"
#include "geometry/MeshGeometry.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"

RampActor::RampActor(const qx::GlobalID& globalId, int index, std::string name)
    : VerticalCEActor(globalId, index, std::move(name))
{
    AddSlopedElementAttributes();
    // The upper probes lie at the lower landing's height; the upper
    // landing's outer corners are still the nearest vertices.
    InstallDefaultGeometry(S_GetDefaultMesh(), {Vec3d(0.75, 0.02, -3.5), Vec3d(-0.75, 0.02, -3.5),
                                                Vec3d(-0.75, 0.02, 3.5), Vec3d(0.75, 0.02, 3.5)});
}

RampActor::~RampActor()
{
    SimObject::Uninit();
}

geometry::MeshGeometry* RampActor::S_GetDefaultMesh()
{
    static geometry::MeshGeometry* const S_mesh = [] {
        const Vec3d l0(-0.75, 0.02, -3.5), l1(-0.75, 0.02, -3), l2(0.75, 0.02, -3), l3(0.75, 0.02, -3.5);
        const Vec3d u0(-0.75, 0.52, 3), u1(-0.75, 0.52, 3.5), u2(0.75, 0.52, 3.5), u3(0.75, 0.52, 3);
        auto* mesh = new geometry::MeshGeometry({Tri3d(l0, l1, l2), Tri3d(l0, l2, l3), Tri3d(l1, u0, u3),
                                                 Tri3d(l1, u3, l2), Tri3d(u0, u1, u2), Tri3d(u0, u2, u3)},
                                                1e-6);
        // Held for the life of the library; every ramp adds its own reference.
        zr::AddReference(mesh);
        return mesh;
    }();
    return S_mesh;
}

SimObject* RampActor::CreateBlank() const
{
    return new RampActor();
}

void RampActor::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<RampActor>(db, this);
}

void RampActor::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<RampActor>(db, this);
}

float RampActor::ComputeFactorA(int column, float angle) const
{
    constexpr float k5Degrees = 0.0872660f;
    constexpr float k10Degrees = 0.1745330f;
    constexpr float k20Degrees = 0.3490700f;
    if (column == 2)
        return 1.0f;
    if (angle > k5Degrees && angle <= k10Degrees)
        return 0.885f;
    return Interpolate3(angle, k5Degrees, k10Degrees, k20Degrees, 1.0f, 0.885f, 0.75f);
}
