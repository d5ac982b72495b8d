#include "model/scene/Actor.h"

#include <ostream>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "core/FineRandomGenerator.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/scene/ActorTypeNames.h"

namespace {

void LogObjectLine(const char* text, const SimObject& object)
{
    zr::GlobalLog().WriteLevel(zr::kLogDebug)
        << FormatArgs(TranslateString("ctxDefault", text), {object.GetName(), IntToString(object.GetIndex())})
        << std::endl;
}

}  // namespace

Actor::Actor(const qx::GlobalID& globalId, int index, std::string name)
    : SceneObject(globalId, index, std::move(name))
{
}

Actor::~Actor()
{
    randomGenerator_.reset();
}

int Actor::GetTypeId() const
{
    return SimObjectActor;
}

std::string Actor::GetSubTypeName() const
{
    return GetActorTypeNameTable().IdentifierFromValue(GetActorType());
}

std::string Actor::GetTypeDisplayName() const
{
    return GetActorTypeDisplayName(GetActorType());
}

bool Actor::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    const Attribute* seedSetting = settings.GetAttributes().FindAttribute(SettingsAttr::RandomSeed::Statics().typeId);
    const int seed = GetRandomSeed(seedSetting ? seedSetting->GetInt() : 0);
    // The generator discards its warm-up draws itself.
    randomGenerator_ = std::make_shared<FineRandomGenerator>(seed);
    if (!SceneObject::Init(settings))
        return false;
    LogObjectLine("Initializing object (%1:%2)", *this);
    return GetBody() != nullptr;
}

void Actor::Uninit()
{
    if (IsInitialized())
        LogObjectLine("Finalizing object (%1:%2)", *this);
    SceneObject::Uninit();
}

bool Actor::CopyFrom(const SimObject* other)
{
    if (!SceneObject::CopyFrom(other))
        return false;
    const SceneObject* scene = other->AsSceneObject();
    return scene != nullptr && scene->AsActor() != nullptr;
}
