#include "model/setup/Network.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "attributes/Attribute.h"
#include "core/MessageFormat.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/setup/IsAlwaysFalse.h"
#include "model/setup/IsAlwaysTrue.h"
#include "model/setup/IsMemberOfNetworkByTypeOrID.h"
#include "model/setup/IsObjectWithID.h"
#include "model/setup/IsObjectWithoutID.h"
#include "model/setup/NetworkAttr.h"
#include "model/setup/NetworkObjectDB.h"

Network::Network(const qx::GlobalID& globalId, int index, std::string name)
    : SimObject(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<NetworkAttr::DefinitionType>());
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    AddAttribute(std::make_unique<NetworkAttr::ByTypeStairs>());
    AddAttribute(std::make_unique<NetworkAttr::ByTypeRamps>());
    AddAttribute(std::make_unique<NetworkAttr::ByTypeEscalators>());
    AddAttribute(std::make_unique<NetworkAttr::ByTypeElevators>());
    AddAttribute(std::make_unique<NetworkAttr::ByTypePaths>());
    AddAttributeWithFlags(std::make_unique<NetworkAttr::ByTypeObjects>(), Attribute::EmptyAllowed);
    AddAttribute(std::make_unique<NetworkAttr::IncludeObjects>());
    AddAttribute(std::make_unique<NetworkAttr::ExcludeObjects>());
}

Network::~Network()
{
    memberFilter_.reset();
    SimObject::Uninit();
}

SimObject* Network::CreateBlank() const
{
    return new Network();
}

int Network::GetTypeId() const
{
    return SimObjectNetwork;
}

bool Network::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    return SimObject::Init(settings);
}

bool Network::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    if (!SimObject::CompileForSimulation(settings))
        return false;
    memberFilter_ = MakeMemberFilter();
    return true;
}

bool Network::DeleteCompile()
{
    if (!IsCompiled())
        return true;
    if (!SimObject::DeleteCompile())
        return false;
    memberFilter_.reset();
    return true;
}

bool Network::IsAttributeInUse(const Attribute& attribute) const
{
    if (!SimObject::IsAttributeInUse(attribute))
        return false;
    const int id = attribute.GetTypeId();
    if (id == NetworkAttr::ByTypeStairs::TypeId() || id == NetworkAttr::ByTypeRamps::TypeId() ||
        id == NetworkAttr::ByTypeEscalators::TypeId() || id == NetworkAttr::ByTypeElevators::TypeId() ||
        id == NetworkAttr::ByTypePaths::TypeId() || id == NetworkAttr::ByTypeObjects::TypeId())
        return GetDefinitionType() == NetworkByType;
    if (id == NetworkAttr::IncludeObjects::TypeId())
        return GetDefinitionType() == NetworkObjectsInclude;
    if (id == NetworkAttr::ExcludeObjects::TypeId())
        return GetDefinitionType() == NetworkObjectsExclude;
    return true;
}

void Network::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<Network>(db, this);
}

void Network::DetachFromObjectDB(ObjectDB& db)
{
    RemoveNetwork(db, this);
}

int Network::GetDefinitionType() const
{
    return GetAttributeData(NetworkAttr::DefinitionType::TypeId()).GetInt();
}

namespace {

std::unordered_set<int> ResolveIndexes(const ObjectDB* db, const std::vector<qx::GlobalID>& ids)
{
    std::vector<int> indexes;
    if (db != nullptr)
        GatherNetworkActorIndexesFromIds(*db, ids, indexes);
    return std::unordered_set<int>(indexes.begin(), indexes.end());
}

}  // namespace

std::shared_ptr<const ObjectFilter> Network::MakeMemberFilter() const
{
    const ObjectDB* db = GetObjectDB();
    const auto list = [this](int typeId) { return GetAttributeData(typeId).GetVectorGlobalIDCopy(); };
    switch (GetDefinitionType()) {
        case NetworkObjectsInclude: {
            std::unordered_set<int> indexes = ResolveIndexes(db, list(NetworkAttr::IncludeObjects::TypeId()));
            if (indexes.empty())
                return std::make_shared<IsAlwaysFalse>();
            return std::make_shared<IsObjectWithID>(std::move(indexes));
        }
        case NetworkObjectsExclude: {
            std::unordered_set<int> indexes = ResolveIndexes(db, list(NetworkAttr::ExcludeObjects::TypeId()));
            if (indexes.empty())
                return std::make_shared<IsAlwaysTrue>();
            return std::make_shared<IsObjectWithoutID>(std::move(indexes));
        }
        case NetworkByType: {
            const auto flag = [this](int typeId) { return GetAttributeData(typeId).GetBool(); };
            return std::make_shared<IsMemberOfNetworkByTypeOrID>(
                flag(NetworkAttr::ByTypeStairs::TypeId()), flag(NetworkAttr::ByTypeRamps::TypeId()),
                flag(NetworkAttr::ByTypeEscalators::TypeId()), flag(NetworkAttr::ByTypeElevators::TypeId()),
                flag(NetworkAttr::ByTypePaths::TypeId()),
                std::make_unique<IsObjectWithID>(ResolveIndexes(db, list(NetworkAttr::ByTypeObjects::TypeId()))));
        }
        default:
            return std::make_shared<IsAlwaysTrue>();
    }
}

std::shared_ptr<const ObjectFilter> Network::GetMemberFilter() const
{
    if (IsCompiled() && memberFilter_)
        return memberFilter_;
    return MakeMemberFilter();
}

std::string Network::GetWorldName()
{
    return TranslateString("ctxNetwork", "World");
}
