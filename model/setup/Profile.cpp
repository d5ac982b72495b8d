#include "model/setup/Profile.h"

#include <algorithm>
#include <utility>

#include "app/IdentifierText.h"
#include "attributes/Attribute.h"
#include "attributes/AttributeSet.h"
#include "core/FileNameSanitizer.h"
#include "core/MessageFormat.h"
#include "core/Paths.h"
#include "core/Distribution.h"
#include "core/FineRandomGenerator.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/issues/SimObjectIssue.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/GroupObject.h"
#include "model/setup/Network.h"
#include "model/setup/ProfileAttr.h"

Profile::Profile(const qx::GlobalID& globalId, int index, std::string name)
    : SimObject(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<ProfileAttr::ProfileType>());
    AddAttribute(std::make_unique<ProfileAttr::SpeedType>());
    AddAttribute(std::make_unique<ProfileAttr::SpeedDistribution>());
    AddAttribute(std::make_unique<ProfileAttr::RadiusType>());
    AddAttribute(std::make_unique<ProfileAttr::RadiusDistribution>());
    AddAttribute(std::make_unique<ProfileAttr::HeightDistribution>());
    AddAttribute(std::make_unique<ProfileAttr::DirectionBias>());
    AddAttribute(std::make_unique<ProfileAttr::MovementStandard>());
    AddAttributeWithFlags(std::make_unique<ProfileAttr::Action>(), Attribute::EmptyAllowed);
    AddAttributeWithFlags(std::make_unique<ProfileAttr::Avatar>(), Attribute::EmptyAllowed);
    AddAttribute(std::make_unique<ProfileAttr::PersonalSpaceEnabled>());
    AddAttribute(std::make_unique<ProfileAttr::PersonalSpaceDistribution>());
    AddAttribute(std::make_unique<ProfileAttr::ShuffleSpeedFactor>());
    AddAttribute(std::make_unique<ProfileAttr::MaxTurnRateInDegrees>());
    AddAttribute(std::make_unique<ProfileAttr::MaxAcceleration>());
    AddAttribute(std::make_unique<ProfileAttr::UseDefaultNetwork>());
    // Flag 0x80 marks the reference the way the network restriction reads it.
    AddAttributeWithFlags(std::make_unique<ProfileAttr::Network>(), 0x80);
    AddAttribute(std::make_unique<ProfileAttr::HorizontalCostDistribution>());
    AddAttribute(std::make_unique<ProfileAttr::VerticalCostDistribution>());
    AddAttribute(std::make_unique<ProfileAttr::QueueCostDistribution>());
    AddAttribute(std::make_unique<ProfileAttr::ProcessingCostDistribution>());
    randomGenerator_ = std::make_shared<FineRandomGenerator>(GetRandomSeed(0));
}

Profile::~Profile()
{
    randomGenerator_.reset();
    SimObject::Uninit();
}

SimObject* Profile::CreateBlank() const
{
    return new Profile();
}

int Profile::GetTypeId() const
{
    return SimObjectProfile;
}

std::vector<Network*> Profile::GetReferencedNetworks() const
{
    std::vector<Network*> networks;
    const ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return networks;
    const qx::GlobalID id = GetAttributeData(ProfileAttr::Network::TypeId()).GetGlobalID();
    const SimObject* object = db->GetObjectById(id);
    if (object == nullptr)
        return networks;
    const auto take = [&](const SimObject* candidate) {
        if (candidate == nullptr)
            return;
        Network* network = ObjectTable::Find<Network>(*db, candidate->GetIndex());
        if (network != nullptr && std::find(networks.begin(), networks.end(), network) == networks.end())
            networks.push_back(network);
    };
    if (const GroupObject* group = object->AsGroupObject())
        group->ForEachMember([&](SimObject* member) { take(member); });
    else
        take(object);
    return networks;
}

bool Profile::Validate(IssueSet& issues)
{
    const bool valid = SimObject::Validate(issues);
    if (!GetAttributeData(ProfileAttr::UseDefaultNetwork::TypeId()).GetBool()) {
        const std::vector<Network*> networks = GetReferencedNetworks();
        const bool anyEnabled =
            std::any_of(networks.begin(), networks.end(), [](const Network* n) { return n->IsEnabled(); });
        if (!networks.empty() && !anyEnabled) {
            issues.PushObjectContext(this);
            issues.AddIssue(SimObjectIssue::MakeReferencesDisabledNetworkIssue(
                GetAttributeData(ProfileAttr::Network::TypeId()).GetGlobalID()));
            issues.PopContext();
        }
    }
    return valid;
}

bool Profile::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    if (!SimObject::Init(settings))
        return false;
    const Attribute* seed = settings.GetAttributes().FindAttribute(SettingsAttr::RandomSeed::TypeId());
    randomGenerator_ = std::make_shared<FineRandomGenerator>(GetRandomSeed(seed ? seed->GetData().GetInt() : 0));
    return true;
}

void Profile::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    SimObject::HandleAttributeChange(attribute, previous);
    // Hook: the preset cascade (profile, speed and radius types against their
    // distributions and the movement standard) runs here once presets exist;
    // it is skipped while IsInternalUpdate() is set.
}

bool Profile::IsAttributeInUse(const Attribute& attribute) const
{
    if (!SimObject::IsAttributeInUse(attribute))
        return false;
    const auto value = [this](int typeId) { return GetAttributeData(typeId).GetInt(); };
    const bool custom = value(ProfileAttr::ProfileType::TypeId()) == ProfileTypeCustom;
    const int id = attribute.GetTypeId();
    if (id == ProfileAttr::SpeedType::TypeId() || id == ProfileAttr::RadiusType::TypeId() ||
        id == ProfileAttr::MovementStandard::TypeId())
        return custom;
    if (id == ProfileAttr::SpeedDistribution::TypeId())
        return custom && value(ProfileAttr::SpeedType::TypeId()) == SpeedTypeCustom;
    if (id == ProfileAttr::RadiusDistribution::TypeId())
        return custom && value(ProfileAttr::RadiusType::TypeId()) == RadiusTypeCustom;
    if (id == ProfileAttr::PersonalSpaceDistribution::TypeId())
        return GetAttributeData(ProfileAttr::PersonalSpaceEnabled::TypeId()).GetBool();
    if (id == ProfileAttr::Network::TypeId())
        return !GetAttributeData(ProfileAttr::UseDefaultNetwork::TypeId()).GetBool();
    return true;
}

void Profile::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<Profile>(db, this);
}

void Profile::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<Profile>(db, this);
}

void Profile::FixUpReferences()
{
    if (GetAttributeData(ProfileAttr::UseDefaultNetwork::TypeId()).GetBool())
        return;
    if (!GetReferencedNetworks().empty())
        return;
    if (Attribute* use = FindAttributeForUpdate(ProfileAttr::UseDefaultNetwork::TypeId()))
        use->SetValue<bool>(true);
}

void Profile::SetRadius(double radius)
{
    if (Attribute* attribute = FindAttributeForUpdate(ProfileAttr::RadiusDistribution::TypeId()))
        attribute->SetData(DistributionAttributeData(std::make_unique<ConstantDistribution>(radius).get()));
}

void Profile::SetHeight(double height)
{
    if (Attribute* attribute = FindAttributeForUpdate(ProfileAttr::HeightDistribution::TypeId()))
        attribute->SetData(DistributionAttributeData(std::make_unique<ConstantDistribution>(height).get()));
}

void Profile::SetAvatar(const qx::GlobalID& id)
{
    if (Attribute* attribute = FindAttributeForUpdate(ProfileAttr::Avatar::TypeId()))
        attribute->SetValue<qx::GlobalID>(id);
}

std::shared_ptr<Distribution> Profile::GetDistributionAttribute(int typeId) const
{
    const std::shared_ptr<Distribution>& held = GetAttributeData(typeId).GetDistribution();
    return held ? std::shared_ptr<Distribution>(held->Clone()) : nullptr;
}

std::string Profile::GetDumpFilePath(const std::string& folder) const
{
    return JoinPath(folder, SanitizeFileName("Profile_" + GetName()) + ".txt");
}

const qx::GlobalID& Profile::GetDefaultProfileId()
{
    static const qx::GlobalID S_id = ParseGlobalID("a83e5662-81c5-4e8d-9823-a6e9fb979967", qx::GlobalID::Nil());
    return S_id;
}

std::string Profile::GetDefaultProfileName()
{
    std::string name = TranslateString("ctxDefault", "DefaultProfile");
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '[' || c == ']'; }), name.end());
    return name;
}
