#include "model/setup/IsMemberOfNetworkByTypeOrID.h"

#include <utility>

#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"
#include "model/scene/Actor.h"

IsMemberOfNetworkByTypeOrID::IsMemberOfNetworkByTypeOrID(bool stairs, bool ramps, bool escalators, bool elevators,
                                                         bool paths, std::unique_ptr<IsObjectWithID> listed)
    : stairs_(stairs), ramps_(ramps), escalators_(escalators), elevators_(elevators), paths_(paths),
      listed_(std::move(listed))
{
}

bool IsMemberOfNetworkByTypeOrID::IncludeObject(const SimObject* object) const
{
    if (object == nullptr || object->GetTypeId() != SimObjectActor)
        return false;
    const SceneObject* scene = object->AsSceneObject();
    const Actor* actor = scene != nullptr ? scene->AsActor() : nullptr;
    if (actor == nullptr || actor->AsNetworkActor() == nullptr)
        return false;
    bool excluded = false;
    switch (actor->GetActorType()) {
        case qx::ActorEnums::StairActor: excluded = !stairs_; break;
        case qx::ActorEnums::PathActor: excluded = !paths_; break;
        case qx::ActorEnums::RampActor: excluded = !ramps_; break;
        case qx::ActorEnums::EscalatorActor: excluded = !escalators_; break;
        case qx::ActorEnums::ElevatorActor: excluded = !elevators_; break;
        default: break;
    }
    if (!excluded)
        return true;
    return listed_ != nullptr && listed_->Contains(object->GetIndex());
}
