#include "examples/SampleProjects.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/Exception.h"
#include "core/Matrix4d.h"
#include "core/Tri3d.h"
#include "core/Vec3d.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/FloorActor.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/PortalActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/events/EventAttr.h"
#include "model/events/JourneyEvent.h"
#include "model/objects/ObjectDB.h"
#include "model/setup/Profile.h"
#include "project/Project.h"

namespace samples {

namespace {

template <class T>
std::shared_ptr<T> Add(Project& project, const std::string& name)
{
    auto object = std::make_shared<T>(qx::GlobalID::Nil(), -1, name);
    if (!project.GetObjectDB()->AddObject(object))
        throw zr::Exception("The sample object \"" + name + "\" could not be added.");
    return object;
}

// A level rectangle [x0, x1] x [z0, z1] at height y, as two triangles.
geometry::MeshGeometry* Rectangle(double x0, double x1, double z0, double z1, double y)
{
    const Vec3d a(x0, y, z0), b(x1, y, z0), c(x1, y, z1), d(x0, y, z1);
    return new geometry::MeshGeometry({Tri3d(a, d, c), Tri3d(a, c, b)}, 1e-6);
}

std::shared_ptr<FloorActor> AddFloor(Project& project, const std::string& name, double x0, double x1, double z0,
                                     double z1, double y)
{
    auto floor = Add<FloorActor>(project, name);
    floor->ResetGeometry(Rectangle(x0, x1, z0, z1, y));
    return floor;
}

// A portal over [x0, x1] x [z0, z1], just above the floor at height y; its
// goal line runs along the longer side.
std::shared_ptr<PortalActor> AddPortal(Project& project, const std::string& name, double x0, double x1, double z0,
                                       double z1, double y)
{
    auto portal = Add<PortalActor>(project, name);
    portal->ResetGeometry(Rectangle(x0, x1, z0, z1, y + 0.02));
    portal->UpdateGoalPoints();
    return portal;
}

void SetPortals(SimObject& event, int typeId, const std::vector<qx::GlobalID>& ids)
{
    event.FindAttributeForUpdate(typeId)->SetValue<WeightedGlobalIDVector>(
        WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, ids, std::vector<double>(ids.size(), 1.0)));
}

void AddJourney(Project& project, const std::string& name, const PortalActor& from, const PortalActor& to,
                const Profile& profile)
{
    auto journey = Add<JourneyEvent>(project, name);
    SetPortals(*journey, EventAttr::WeightedOrigins::TypeId(), {from.GetGlobalID()});
    SetPortals(*journey, EventAttr::WeightedDestinations::TypeId(), {to.GetGlobalID()});
    journey->FindAttributeForUpdate(EventAttr::BirthProfile::TypeId())->SetValue(profile.GetGlobalID());
    journey->FindAttributeForUpdate(EventAttr::PopulationCount::TypeId())->SetValue(50);
}

// Portals and connection elements find the floors under them.
void ConnectNetwork(Project& project)
{
    ObjectDB& db = *project.GetObjectDB();
    for (int index : db.GetAllObjectIndexes()) {
        if (auto* actor = dynamic_cast<NetworkActor*>(db.GetObjectByIndex(index)))
            actor->RebuildNetworkReferences();
    }
}

}  // namespace

void BuildCorridor(Project& project)
{
    AddFloor(project, "Corridor", 0.0, 20.0, 0.0, 4.0, 0.0);
    auto west = AddPortal(project, "West", 0.75, 1.25, 0.25, 3.75, 0.0);
    auto east = AddPortal(project, "East", 18.75, 19.25, 0.25, 3.75, 0.0);
    auto walker = Add<Profile>(project, "Walker");
    AddJourney(project, "WestToEast", *west, *east, *walker);
    ConnectNetwork(project);
}

void BuildTwoStorey(Project& project)
{
    // The stair in its standard shape (x = 4 here) has its goal lines at
    // z = -2.55, 0.03 m up, and z = 2.55, 2.63 m up. The ramp's standard
    // shape is level; tilted about its middle (x = -4) its goal lines lie at
    // z = -3.07, 0.11 m up, and z = 2.93, 2.42 m up. Each floor reaches under
    // both landings of its level and lies within the 0.25 m that a goal line
    // may stand above its floor.
    AddFloor(project, "Ground", -8.0, 8.0, -10.0, -2.3, 0.0);
    AddFloor(project, "Upper", -8.0, 8.0, 2.3, 10.0, 2.4);
    auto stair = Add<StairActor>(project, "Stair");
    stair->Translate(Vec3d(4.0, 0.0, 0.0));
    auto ramp = Add<RampActor>(project, "Ramp");
    ramp->Translate(Vec3d(-4.0, 0.0, 0.0));
    Matrix4d tilt;
    tilt.SetRotation(-std::asin(2.0 / 7.0), Vec3d(1.0, 0.0, 0.0));
    ramp->TransformAbout(Vec3d(-4.0, 0.02, 0.0), tilt);
    ramp->Translate(Vec3d(0.0, 1.0, 0.0));

    auto entrance = AddPortal(project, "Entrance", -1.75, 1.75, -9.5, -9.0, 0.0);
    auto exit = AddPortal(project, "Exit", -1.75, 1.75, 9.0, 9.5, 2.4);
    auto walker = Add<Profile>(project, "Walker");
    AddJourney(project, "Upstairs", *entrance, *exit, *walker);
    ConnectNetwork(project);
}

}  // namespace samples
