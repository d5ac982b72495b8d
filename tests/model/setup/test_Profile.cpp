#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/IdentifierText.h"
#include "attributes/Attribute.h"
#include "core/GlobalIDText.h"
#include "model/issues/CompiledIssue.h"
#include "core/Distribution.h"
#include "core/FineRandomGenerator.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/issues/SimObjectIssue.h"
#include "model/scene/Collection.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DiscreteDistribution.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/NormalDistribution.h"
#include "model/scene/SimObjectFactory.h"
#include "model/scene/UniformDistribution.h"
#include "model/setup/Network.h"
#include "model/setup/Profile.h"
#include "model/setup/ProfileAttr.h"
#include "project/QXProjectData.h"
#include "tests/support/FileText.h"
#include "tests/support/NumberedId.h"
#include "tests/support/TempFolder.h"

namespace {

using qxtest::IdEndingIn;
namespace PA = ProfileAttr;

std::string DistributionText(const SimObject& object, int typeId)
{
    return object.GetAttributeData(typeId).GetString();
}

void SetDistribution(SimObject& object, int typeId, const Distribution& distribution)
{
    object.FindAttributeForUpdate(typeId)->SetData(DistributionAttributeData(&distribution));
}

double FirstDraw(const Profile& profile)
{
    return profile.GetRandomGenerator()->Clone()->NextUniform();
}

}  // namespace

TEST(ProfileKind, ANewProfileHoldsTheDefaultsOfEveryAttribute)
{
    std::unique_ptr<SimObject> made(CreateEmptySimObject(SimObjectProfile, 0));
    std::unique_ptr<SimObject> byName(CreateSimObjectFromTypeNames("Profile", "", ""));
    ASSERT_NE(dynamic_cast<Profile*>(byName.get()), nullptr);
    auto* profile = dynamic_cast<Profile*>(made.get());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetTypeId(), 5);

    struct Case {
        int typeId;
        std::string text;
    };
    const Case cases[] = {
        {PA::ProfileType::TypeId(), "ProfileTypeFruinCommuter"},
        {PA::SpeedType::TypeId(), "SpeedTypeFruinCommuter"},
        {PA::SpeedDistribution::TypeId(), "[Normal:min=0.65:max=2.05:mean=1.35:std=0.25]"},
        {PA::RadiusType::TypeId(), "RadiusTypeFruinCommuter"},
        {PA::RadiusDistribution::TypeId(), "[Constant:0.25]"},
        {PA::HeightDistribution::TypeId(), "[Constant:1.75]"},
        {PA::DirectionBias::TypeId(), "DirectionBiasRightStrong"},
        {PA::MovementStandard::TypeId(), "MovementStandardFruin"},
        {PA::PersonalSpaceDistribution::TypeId(), "[Constant:2]"},
        {PA::HorizontalCostDistribution::TypeId(), "[Uniform:min=0.75:max=1.25]"},
        {PA::VerticalCostDistribution::TypeId(), "[Uniform:min=0.75:max=1.25]"},
        {PA::QueueCostDistribution::TypeId(), "[Uniform:min=0.75:max=1.25]"},
        {PA::ProcessingCostDistribution::TypeId(), "[Uniform:min=0.75:max=1.25]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile->GetAttributeData(c.typeId).GetString(), c.text) << profile->GetAttributeKey(c.typeId);
    EXPECT_EQ(profile->GetAttributeData(PA::Avatar::TypeId()).GetGlobalID(), qx::GlobalID::Nil());
    EXPECT_EQ(profile->GetAttributeData(PA::Network::TypeId()).GetGlobalID(), qx::GlobalID::Nil());
    EXPECT_FALSE(profile->GetAttributeData(PA::PersonalSpaceEnabled::TypeId()).GetBool());
    EXPECT_TRUE(profile->GetAttributeData(PA::UseDefaultNetwork::TypeId()).GetBool());
    EXPECT_DOUBLE_EQ(profile->GetAttributeData(PA::ShuffleSpeedFactor::TypeId()).GetDouble(), 0.1);
    EXPECT_DOUBLE_EQ(profile->GetAttributeData(PA::MaxTurnRateInDegrees::TypeId()).GetDouble(), 45.0);
    EXPECT_DOUBLE_EQ(profile->GetAttributeData(PA::MaxAcceleration::TypeId()).GetDouble(), 3.0);
    EXPECT_TRUE(profile->FindAttribute(PA::Avatar::TypeId())->HasAnyFlag(Attribute::EmptyAllowed));
    EXPECT_TRUE(profile->FindAttribute(PA::Network::TypeId())->HasAnyFlag(0x80));

    // A new profile validates, references and all.
    IssueSet issues;
    EXPECT_TRUE(profile->Validate(issues));
    EXPECT_EQ(issues.GetCount(), 0);
}

TEST(ProfileKind, TypeAttributesDecideWhichDistributionsAreInUse)
{
    Profile profile;
    const auto inUse = [&](int id) { return profile.IsAttributeIdInUse(id); };
    EXPECT_FALSE(inUse(PA::SpeedDistribution::TypeId()));
    EXPECT_FALSE(inUse(PA::SpeedType::TypeId()));
    EXPECT_FALSE(inUse(PA::MovementStandard::TypeId()));
    EXPECT_FALSE(inUse(PA::PersonalSpaceDistribution::TypeId()));
    EXPECT_FALSE(inUse(PA::Network::TypeId()));
    EXPECT_TRUE(inUse(PA::HeightDistribution::TypeId()));

    profile.FindAttributeForUpdate(PA::ProfileType::TypeId())->SetValue<int>(0);
    EXPECT_TRUE(inUse(PA::SpeedType::TypeId()));
    EXPECT_TRUE(inUse(PA::MovementStandard::TypeId()));
    EXPECT_FALSE(inUse(PA::SpeedDistribution::TypeId()));  // its own type is still Fruin
    profile.FindAttributeForUpdate(PA::SpeedType::TypeId())->SetValue<int>(0);
    EXPECT_TRUE(inUse(PA::SpeedDistribution::TypeId()));
    EXPECT_FALSE(inUse(PA::RadiusDistribution::TypeId()));

    profile.FindAttributeForUpdate(PA::PersonalSpaceEnabled::TypeId())->SetValue<bool>(true);
    profile.FindAttributeForUpdate(PA::UseDefaultNetwork::TypeId())->SetValue<bool>(false);
    EXPECT_TRUE(inUse(PA::PersonalSpaceDistribution::TypeId()));
    EXPECT_TRUE(inUse(PA::Network::TypeId()));
}

TEST(ProfileKind, SettersStoreConstantsAndTheAvatar)
{
    Profile profile;
    profile.SetRadius(0.3);
    profile.SetHeight(1.6);
    profile.SetAvatar(IdEndingIn(4));
    EXPECT_EQ(DistributionText(profile, PA::RadiusDistribution::TypeId()), "[Constant:0.3]");
    EXPECT_EQ(DistributionText(profile, PA::HeightDistribution::TypeId()), "[Constant:1.6]");
    EXPECT_EQ(profile.GetAttributeData(PA::Avatar::TypeId()).GetGlobalID(), IdEndingIn(4));
    profile.SetAvatar(qx::GlobalID::Nil());
    EXPECT_EQ(profile.GetAttributeData(PA::Avatar::TypeId()).GetGlobalID(), qx::GlobalID::Nil());

    // The value holds its own copy: changing what it returned changes nothing stored.
    std::shared_ptr<Distribution> copy = profile.GetDistributionAttribute(PA::RadiusDistribution::TypeId());
    ASSERT_NE(copy, nullptr);
    copy->SetValues({9.0});
    EXPECT_EQ(DistributionText(profile, PA::RadiusDistribution::TypeId()), "[Constant:0.3]");
}

TEST(ProfileKind, TheDefaultProfileHasItsFixedIdentifierAndName)
{
    EXPECT_EQ(qx::GlobalIDToString(Profile::GetDefaultProfileId()), "a83e5662-81c5-4e8d-9823-a6e9fb979967");
    EXPECT_EQ(Profile::GetDefaultProfileName(), "DefaultProfile");
}

TEST(ProfileKind, SeedsFollowTheNameAndTheProjectSeed)
{
    ObjectDB db;
    Settings settings;
    auto a = std::make_shared<Profile>(IdEndingIn(1), 1, "Commuters");
    auto b = std::make_shared<Profile>(IdEndingIn(2), 2, "Visitors");
    auto c = std::make_shared<Profile>(IdEndingIn(3), 3, "Commuters2");
    for (auto& p : {a, b, c})
        ASSERT_TRUE(db.AddObject(p));
    for (auto& p : {a, b, c})
        ASSERT_TRUE(p->Init(settings));
    // The generator is seeded from the name and RandomSeed (1234 here).
    EXPECT_DOUBLE_EQ(FirstDraw(*a), FineRandomGenerator(a->GetRandomSeed(1234)).NextUniform());
    EXPECT_NE(FirstDraw(*a), FirstDraw(*b));

    // A profile of the same name in another project with the same seed draws the same.
    ObjectDB other;
    auto twin = std::make_shared<Profile>(IdEndingIn(9), 9, "Commuters");
    ASSERT_TRUE(other.AddObject(twin));
    ASSERT_TRUE(twin->Init(settings));
    EXPECT_DOUBLE_EQ(FirstDraw(*twin), FirstDraw(*a));

    // Another project seed gives other draws.
    Settings reseeded;
    reseeded.GetAttributesForUpdate().FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue<int>(7);
    ObjectDB third;
    auto moved = std::make_shared<Profile>(IdEndingIn(9), 9, "Commuters");
    ASSERT_TRUE(third.AddObject(moved));
    ASSERT_TRUE(moved->Init(reseeded));
    EXPECT_NE(FirstDraw(*moved), FirstDraw(*a));
}

// A profile restricted to a network, a collection of two networks, and a
// token-like object that is no network.
struct ProfileNetworkFixture : ::testing::Test {
    void SetUp() override
    {
        auto p = std::make_shared<Profile>(IdEndingIn(1), 1, "Staff");
        profile = p.get();
        ASSERT_TRUE(db.AddObject(p));
        auto n1 = std::make_shared<Network>(IdEndingIn(2), 2, "Back");
        auto n2 = std::make_shared<Network>(IdEndingIn(3), 3, "Front");
        first = n1.get();
        second = n2.get();
        ASSERT_TRUE(db.AddObject(n1));
        ASSERT_TRUE(db.AddObject(n2));
        auto g = std::make_shared<Collection>(IdEndingIn(4), 4, "Both");
        group = g.get();
        ASSERT_TRUE(db.AddObject(g));
        group->SetBaseMembers(std::vector<qx::GlobalID>{IdEndingIn(2), IdEndingIn(3), IdEndingIn(1)});
        profile->FindAttributeForUpdate(PA::UseDefaultNetwork::TypeId())->SetValue<bool>(false);
    }
    void Restrict(const qx::GlobalID& id) { profile->FindAttributeForUpdate(PA::Network::TypeId())->SetValue(id); }
    bool UsesDefault() const { return profile->GetAttributeData(PA::UseDefaultNetwork::TypeId()).GetBool(); }
    int DisabledNetworkIssues(IssueSet& issues) const
    {
        int count = 0;
        for (const auto& issue : issues.GetIssues())
            if (issue->GetCode() == SimObjectIssue::S_ReferencesDisabledNetwork)
                ++count;
        return count;
    }

    ObjectDB db;
    Profile* profile = nullptr;
    Network* first = nullptr;
    Network* second = nullptr;
    Collection* group = nullptr;
};

TEST_F(ProfileNetworkFixture, NetworksResolveThroughGroups)
{
    Restrict(group->GetGlobalID());
    EXPECT_EQ(profile->GetReferencedNetworks(), (std::vector<Network*>{first, second}));
    Restrict(second->GetGlobalID());
    EXPECT_EQ(profile->GetReferencedNetworks(), (std::vector<Network*>{second}));
    Restrict(profile->GetGlobalID());
    EXPECT_TRUE(profile->GetReferencedNetworks().empty());
}

TEST_F(ProfileNetworkFixture, OnlyDisabledNetworksRaiseAnIssueButKeepTheRestriction)
{
    Restrict(group->GetGlobalID());
    first->SetEnabled(false);
    IssueSet issues;
    profile->Validate(issues);
    EXPECT_EQ(DisabledNetworkIssues(issues), 0);  // one network is still enabled

    second->SetEnabled(false);
    IssueSet disabled;
    EXPECT_TRUE(profile->Validate(disabled));
    ASSERT_EQ(DisabledNetworkIssues(disabled), 1);
    const auto& issue = *disabled.GetIssues().back();
    EXPECT_EQ(issue.GetData("ReferenceGlobalID").GetGlobalID(), group->GetGlobalID());
    CompiledIssue record = issue.Compile(std::shared_ptr<ObjectContainer>(&db, [](ObjectContainer*) {}));
    EXPECT_EQ(record.title, "Staff");
    EXPECT_EQ(record.summary, "References disabled network");
    EXPECT_EQ(record.description, "All referenced networks have been disabled and so global network will be used");

    profile->FixUpReferences();
    EXPECT_FALSE(UsesDefault());  // the networks exist, only disabled
}

TEST_F(ProfileNetworkFixture, AReferenceToNoNetworkFallsBackToTheDefaultNetwork)
{
    Restrict(second->GetGlobalID());
    profile->FixUpReferences();
    EXPECT_FALSE(UsesDefault());
    Restrict(IdEndingIn(77));  // a deleted object
    profile->FixUpReferences();
    EXPECT_TRUE(UsesDefault());
}

TEST(ProfileFiles, TheTextDescriptionFileStaysInItsFolder)
{
    qxtest::TempFolder folder("qx_profile");
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"Commuters", "Profile_Commuters.txt"},
        {"../../etc/passwd", "Profile_.._.._etc_passwd.txt"},
        {"a/b\\c", "Profile_a_b_c.txt"},
    };
    for (const auto& c : cases) {
        Profile profile(IdEndingIn(1), 1, c.name);
        const std::filesystem::path path = profile.GetDumpFilePath(folder.Folder());
        EXPECT_EQ(path.parent_path(), folder.Path()) << c.name;
        EXPECT_EQ(path.filename().string(), c.file) << c.name;
    }
}

TEST(ProfileFiles, SavedAndReopenedWithItsDistributionsAndReferences)
{
    ObjectDB db;
    Settings settings;
    auto profile = std::make_shared<Profile>(IdEndingIn(1), 1, "Travellers");
    ASSERT_TRUE(db.AddObject(profile));
    auto plain = std::make_shared<Profile>(IdEndingIn(2), 2, "Plain");
    ASSERT_TRUE(db.AddObject(plain));
    profile->FindAttributeForUpdate(PA::ProfileType::TypeId())->SetValue<int>(0);
    profile->FindAttributeForUpdate(PA::SpeedType::TypeId())->SetValue<int>(0);
    SetDistribution(*profile, PA::SpeedDistribution::TypeId(), NormalDistribution(0.5, 2.0, 1.2, 0.3));
    SetDistribution(*profile, PA::HeightDistribution::TypeId(), UniformDistribution(1.5, 1.9));
    SetDistribution(*profile, PA::QueueCostDistribution::TypeId(), DiscreteDistribution({1.0, 3.0}, {10.0, 20.0}));
    profile->FindAttributeForUpdate(PA::DirectionBias::TypeId())->SetValue<int>(0);
    profile->FindAttributeForUpdate(PA::MovementStandard::TypeId())->SetValue<int>(2);
    profile->FindAttributeForUpdate(PA::MaxTurnRateInDegrees::TypeId())->SetValue<double>(30.5);
    profile->FindAttributeForUpdate(PA::UseDefaultNetwork::TypeId())->SetValue<bool>(false);
    profile->FindAttributeForUpdate(PA::Network::TypeId())->SetValue(IdEndingIn(7));
    profile->SetAvatar(IdEndingIn(8));

    qxtest::TempFolder folder("qx_profile_file");
    const std::string file = folder.File("profiles.qxp");
    QXProjectData(file).Save(db, settings);
    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData(file).Open(back, backSettings, issues);
    ASSERT_EQ(back.GetObjectCount(), 2);
    EXPECT_EQ(back.GetKindTable<Profile>().size(), 2u);
    auto* read = dynamic_cast<Profile*>(back.GetObjectByName("Travellers"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Equals(profile.get()));
    EXPECT_EQ(DistributionText(*read, PA::SpeedDistribution::TypeId()), "[Normal:min=0.5:max=2:mean=1.2:std=0.3]");
    EXPECT_EQ(DistributionText(*read, PA::QueueCostDistribution::TypeId()), "[Discrete:1,10,3,20]");
    EXPECT_EQ(read->GetAttributeData(PA::MovementStandard::TypeId()).GetInt(), 2);
    EXPECT_EQ(read->GetAttributeData(PA::Network::TypeId()).GetGlobalID(), IdEndingIn(7));
    auto* readPlain = dynamic_cast<Profile*>(back.GetObjectByName("Plain"));
    ASSERT_NE(readPlain, nullptr);
    EXPECT_TRUE(readPlain->Equals(plain.get()));
}

TEST(ProfileFiles, AStoredBirthActionIsKeptAsItWasRead)
{
    ObjectDB db;
    Settings settings;
    ASSERT_TRUE(db.AddObject(std::make_shared<Profile>(IdEndingIn(1), 1, "Actors")));
    qxtest::TempFolder folder("qx_profile_action");
    const std::string file = folder.File("profiles.qxp");
    QXProjectData(file).Save(db, settings);
    std::string text = qxtest::ReadFile(file);
    const std::size_t group = text.find("<AttrProfileAction>");
    ASSERT_NE(group, std::string::npos) << text;
    const std::size_t end = text.find("</AttrProfileAction>", group);
    ASSERT_NE(end, std::string::npos) << text;
    // An action the library cannot run yet, as a file from a full build holds it.
    const std::string action = "<Data><Kind t=\"3\" v=\"ActionSetSpeed\"/><Speed t=\"2\" v=\"0.5\"/></Data>";
    text.insert(end, action);
    qxtest::WriteFile(file, text);

    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData(file).Open(back, backSettings, issues);
    auto* read = dynamic_cast<Profile*>(back.GetObjectByName("Actors"));
    ASSERT_NE(read, nullptr);
    const std::string again = folder.File("again.qxp");
    QXProjectData(again).Save(back, backSettings);
    const std::string saved = qxtest::ReadFile(again);
    EXPECT_NE(saved.find("ActionSetSpeed"), std::string::npos) << saved;
    EXPECT_NE(saved.find("0.5"), std::string::npos);
}
