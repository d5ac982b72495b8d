#pragma once

// Small scene-object, actor and two-way group kinds for the scene tests. The
// members attribute borrows a catalogued key (ids exist only for those).

#include <memory>
#include <string>
#include <vector>

#include "geometry/MeshGeometry.h"
#include "model/objects/Handle.h"
#include "model/objects/ObjectDB.h"
#include "model/scene/Actor.h"
#include "model/scene/SceneObject.h"
#include "model/scene/TwoWayGroupObject.h"
#include "tests/model/SimObjectTestKinds.h"

namespace scenetest {

/// A floor-typed actor; optionally exposes two process handles.
class TestActor : public Actor {
public:
    explicit TestActor(const qx::GlobalID& id = qx::GlobalID(), int index = -1, std::string name = std::string())
        : Actor(id, index, std::move(name))
    {
    }
    SimObject* CreateBlank() const override { return new TestActor(); }
    int GetActorType() const override { return FloorActor; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }

    int GetHandleTypes() const override { return withHandles ? 2048 : 0; }
    int GetHandleCount(int type) const override { return type == 2048 ? 2 : -1; }
    std::shared_ptr<Handle> CreateHandle(const geometry::ComponentID& /*id*/) override
    {
        ++handlesCreated;
        auto handle = std::make_shared<Handle>();
        handle->movable = true;
        return handle;
    }

    bool withHandles = false;
    int handlesCreated = 0;
};

/// A triangle mesh (one face) with its first corner at `corner`; count 0.
inline geometry::MeshGeometry* MakeTriangle(const Vec3d& corner)
{
    return new geometry::MeshGeometry({corner, corner + Vec3d(1.0, 0.0, 0.0), corner + Vec3d(0.0, 0.0, 1.0)},
                                      {{0, 1, 2}});
}

/// A transform-group-like kind: members are scene objects whose
/// TransformGroup attribute names the group.
class TestTransformGroup : public TwoWayGroupObject {
public:
    explicit TestTransformGroup(const qx::GlobalID& id = qx::GlobalID(), int index = -1,
                                std::string name = std::string())
        : TwoWayGroupObject(id, index, std::move(name))
    {
        AddAttributeWithFlags(std::make_unique<simobjecttest::Targets>(), Attribute::EmptyAllowed);
    }
    SimObject* CreateBlank() const override { return new TestTransformGroup(); }
    int GetGroupType() const override { return 5; }
    int GetMembersAttributeId() const override { return simobjecttest::TargetsId(); }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }

    bool AcceptsMember(const SimObject* object) const override { return object && object->AsSceneObject(); }
    void OnMemberJoined(const qx::GlobalID& member) override
    {
        calls.push_back("joined " + NameOf(member));
        if (SceneObject* scene = FindScene(member))
            scene->SetTransformGroupQuietly(GetGlobalID());
    }
    void OnMemberLeft(const qx::GlobalID& member) override
    {
        calls.push_back("left " + NameOf(member));
        if (SceneObject* scene = FindScene(member))
            scene->ClearTransformGroupIf(GetGlobalID());
    }

    std::vector<std::string> calls;

private:
    SceneObject* FindScene(const qx::GlobalID& id) const
    {
        SimObject* object = GetObjectDB() ? GetObjectDB()->GetObjectById(id) : nullptr;
        return object ? object->AsSceneObject() : nullptr;
    }
    std::string NameOf(const qx::GlobalID& id) const
    {
        SimObject* object = GetObjectDB() ? GetObjectDB()->GetObjectById(id) : nullptr;
        return object ? object->GetName() : "?";
    }
};

}  // namespace scenetest
