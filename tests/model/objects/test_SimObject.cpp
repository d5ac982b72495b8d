#include "model/objects/SimObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/BoolAttributeData.h"
#include "attributes/ColorAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "core/GlobalIDText.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "tests/model/SimObjectTestKinds.h"

namespace {

using namespace simobjecttest;

const Color S_grey(0.5f, 0.5f, 0.5f, 1.0f);

std::shared_ptr<Token> AddToken(ObjectDB& db, const std::string& name)
{
    auto token = std::make_shared<Token>(qx::GlobalID(), -1, name);
    EXPECT_TRUE(db.AddObject(token));
    return token;
}

Color ColorValue(const SimObject& object)
{
    return object.GetAttributeData(ColorId()).GetColor();
}

// ---- Identity, defaults, seeds -------------------------------------------------------

TEST(SimObjectTest, NewObjectHasNoIdentityAndDefaultAttributes)
{
    Token token;
    EXPECT_EQ(token.GetIndex(), -1);
    EXPECT_EQ(token.GetGlobalID(), qx::GlobalID::Nil());
    EXPECT_EQ(token.GetName(), "");
    EXPECT_FALSE(token.HasValidIdentity());
    EXPECT_EQ(token.GetColor(), S_grey);
    EXPECT_TRUE(token.IsEnabled());
    EXPECT_TRUE(token.IsVisible());
    EXPECT_FALSE(token.IsInitialized());
    EXPECT_FALSE(token.IsCompiled());
    EXPECT_FALSE(token.IsInObjectDB());
    EXPECT_EQ(token.GetAttributeData(CountId()).GetInt(), 3);

    token.SetIndex(4);
    EXPECT_FALSE(token.HasValidIdentity()) << "index alone is not an identity";
    token.SetGlobalID(MakeId(1));
    EXPECT_TRUE(token.HasValidIdentity());
    EXPECT_EQ(token.GetIndexText(), "4");
}

TEST(SimObjectTest, EnabledAndVisibleReadersWithAndWithoutTheAttributes)
{
    Bare bare;  // has neither attribute
    EXPECT_TRUE(bare.IsEnabled());
    EXPECT_TRUE(bare.IsVisible());
    EXPECT_FALSE(bare.IsDisabled());
    EXPECT_FALSE(bare.IsHidden());
    EXPECT_FALSE(bare.IsEnabledStrict());
    EXPECT_FALSE(bare.IsVisibleStrict());
    bare.SetEnabled(false);  // absent: nothing happens
    EXPECT_TRUE(bare.IsEnabled());
    EXPECT_FALSE(bare.HasAttribute(EnabledId()));

    Token token;
    EXPECT_TRUE(token.IsEnabledStrict());
    token.SetEnabled(false);
    token.SetVisible(false);
    EXPECT_FALSE(token.IsEnabled());
    EXPECT_TRUE(token.IsDisabled());
    EXPECT_TRUE(token.IsHidden());
    EXPECT_FALSE(token.IsVisibleStrict());
    EXPECT_EQ(token.changes.size(), 2u) << "the setters go through the attributes";
}

TEST(SimObjectTest, AttributeKeyOfAbsentAttributeIsNone)
{
    Token token;
    EXPECT_EQ(token.GetAttributeKey(CountId()), "AttrQueryMapEvalCount");
    EXPECT_EQ(token.GetAttributeKey(TitleId()), "<none>");
    EXPECT_EQ(token.GetAttributeData(TitleId()).GetDataType(), 0);
    EXPECT_TRUE(token.IsAttributeIdInUse(CountId()));
    EXPECT_FALSE(token.IsAttributeIdInUse(TitleId()));
}

TEST(SimObjectTest, RandomSeedComesFromTheNameElseTheIndex)
{
    struct Case {
        std::string name;
        int index;
        int offset;
        int expected;
    };
    const Case cases[] = {
        // FNV-1a 64 of "Door" is 251347754139051721, which is 1736889775 modulo 2^31 - 1.
        {"Door", -1, 0, 1736889775},
        {"Door", 7, 0, 1736889775},  // the index does not matter once named
        {"Door", -1, 10, 1736889785},
        {"Door", -1, 500000000, 89406128},  // the sum wraps past 2^31 - 1
        // Unnamed: the index when positive, else 0.
        {"", 5, 0, 5},
        {"", 5, 2, 7},
        {"", -1, 0, 0},
        {"", 0, 3, 3},
    };
    for (const Case& c : cases) {
        Token token(qx::GlobalID(), c.index, c.name);
        EXPECT_EQ(token.GetRandomSeed(c.offset), c.expected) << "'" << c.name << "' index " << c.index;
    }
    Token a(MakeId(1), 1, "Same");
    Token b(MakeId(2), 2, "Same");
    EXPECT_EQ(a.GetRandomSeed(0), b.GetRandomSeed(0));
}

// ---- Attribute writes ------------------------------------------------------------------

TEST(SimObjectTest, AttributeWritesPassTheVetoAndReachTheChangeHandler)
{
    Token token;
    Attribute* count = token.FindAttributeForUpdate(CountId());
    ASSERT_NE(count, nullptr);

    EXPECT_FALSE(count->SetData(IntAttributeData(3))) << "equal value";
    EXPECT_TRUE(token.changes.empty());

    token.veto = [](const Attribute&, const AttributeData& proposed) { return proposed.GetInt() < 10; };
    EXPECT_FALSE(count->SetData(IntAttributeData(12)));
    EXPECT_EQ(count->GetInt(), 3);
    EXPECT_TRUE(token.changes.empty());

    EXPECT_TRUE(count->SetData(IntAttributeData(8)));
    EXPECT_EQ(count->GetInt(), 8);
    ASSERT_EQ(token.changes.size(), 1u);
    EXPECT_EQ(token.changes[0], "AttrQueryMapEvalCount was 3");
}

TEST(SimObjectTest, LaterAttributeWithSameIdReplacesTheEarlierAndFlagWordsAreApplied)
{
    Token token;
    Attribute* internal = token.AddInternalAttribute(std::make_unique<Count>(IntAttributeData(9)));
    EXPECT_EQ(token.FindAttribute(CountId()), internal);
    EXPECT_EQ(token.GetAttributeData(CountId()).GetInt(), 9);
    EXPECT_EQ(internal->GetFlags(), 54u);

    Attribute* extra = token.AddInternalAttributeWithFlags(std::make_unique<Resolution>(), 0x2000);
    EXPECT_EQ(extra->GetFlags(), 54u | 0x2000u);
    Attribute* plain = token.AddAttributeWithFlags(std::make_unique<Title>(), 0x40);
    EXPECT_EQ(plain->GetFlags(), 0x40u);

    token.AddAttributeDependency(CountId(), ResolutionId());
    token.AddAttributeDependency(CountId(), TitleId());
    EXPECT_TRUE(token.HasAttributeDependents(CountId()));
    EXPECT_EQ(token.GetAttributeDependents(CountId()), (std::vector<int>{ResolutionId(), TitleId()}));
    EXPECT_FALSE(token.HasAttributeDependents(TitleId()));
    EXPECT_TRUE(token.GetAttributeDependents(TitleId()).empty());
}

TEST(SimObjectTest, ResetAttributeWritesTheDefaultUnlessKept)
{
    Token token;
    token.AddAttributeWithFlags(std::make_unique<Resolution>(), 0x2000);
    token.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(7));
    token.FindAttributeForUpdate(ResolutionId())->SetData(DoubleAttributeData(2.0));

    EXPECT_FALSE(token.ResetAttribute(TitleId())) << "absent";
    EXPECT_TRUE(token.ResetAttribute(ResolutionId())) << "kept, but reported as done";
    EXPECT_DOUBLE_EQ(token.GetAttributeData(ResolutionId()).GetDouble(), 2.0);
    EXPECT_TRUE(token.ResetAttribute(CountId()));
    EXPECT_EQ(token.GetAttributeData(CountId()).GetInt(), 3);
    EXPECT_FALSE(token.ResetAttribute(CountId())) << "already at its default";

    token.SetColor(Color(1, 0, 0, 1));
    token.ResetAttributes();
    EXPECT_EQ(token.GetColor(), S_grey);
    EXPECT_DOUBLE_EQ(token.GetAttributeData(ResolutionId()).GetDouble(), 2.0);
}

TEST(SimObjectTest, SetDefaultColorMovesOnlyAColourThatFollowedTheDefault)
{
    struct Case {
        const char* what;
        bool userColour;  // the value was changed before
        Color newDefault;
        bool keep;  // the attribute carries KeepOnReset
        Color expectedValue;
        Color expectedDefault;
    };
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    const Color almostGrey(0.50005f, 0.5f, 0.5f, 1.0f);
    const Case cases[] = {
        {"follows the default", false, blue, false, blue, blue},
        {"user colour stays", true, blue, false, red, blue},
        {"kept attribute does not move", false, blue, true, S_grey, blue},
        {"same default within tolerance changes nothing", true, almostGrey, false, red, S_grey},
    };
    for (const Case& c : cases) {
        Token token;
        if (c.keep)
            token.FindAttributeForUpdate(ColorId())->SetFlags(0x2000, true);
        if (c.userColour)
            token.SetColor(red);
        token.SetDefaultColor(c.newDefault);
        EXPECT_EQ(ColorValue(token), c.expectedValue) << c.what;
        EXPECT_EQ(token.FindAttribute(ColorId())->GetDefaultData().GetColor(), c.expectedDefault) << c.what;
    }
}

TEST(SimObjectTest, SetAttributeValuesFromCopiesOnlyChangedValuesOfKnownAttributes)
{
    Token source;
    source.AddAttribute(std::make_unique<Title>(StringAttributeData("only in source")));
    source.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(11));

    Token target;
    target.SetColor(Color(0, 1, 0, 1));
    target.SetAttributeValuesFrom(source.GetAttributes());
    EXPECT_EQ(target.GetAttributeData(CountId()).GetInt(), 11);
    EXPECT_EQ(target.GetColor(), Color(0, 1, 0, 1)) << "the source's colour is its default: not copied";
    EXPECT_FALSE(target.HasAttribute(TitleId()));
}

// ---- Equality and copying ---------------------------------------------------------------

TEST(SimObjectTest, EqualsComparesIdentifierNameAndAttributesButNotIndex)
{
    Token a(MakeId(1), 1, "A");
    Token b(MakeId(1), 2, "A");
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));

    b.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(5));
    EXPECT_FALSE(a.Equals(&b));
    Token c(MakeId(1), 1, "B");
    EXPECT_FALSE(a.Equals(&c));
    Token d(MakeId(2), 1, "A");
    EXPECT_FALSE(a.Equals(&d));
}

TEST(SimObjectTest, CopyFromTakesIdentityAndAttributesWithoutNotifying)
{
    Token source(MakeId(3), 6, "Source");
    source.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(42));
    source.AddAttributeDependency(CountId(), EnabledId());

    Token target;
    EXPECT_FALSE(target.CopyFrom(nullptr));
    ASSERT_TRUE(target.CopyFrom(&source));
    EXPECT_EQ(target.GetIndex(), 6);
    EXPECT_EQ(target.GetGlobalID(), MakeId(3));
    EXPECT_EQ(target.GetName(), "Source");
    EXPECT_TRUE(target.Equals(&source));
    EXPECT_TRUE(target.changes.empty());
    EXPECT_TRUE(target.HasAttributeDependents(CountId()));

    // The copied attributes still report to the target, not the source.
    target.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(1));
    EXPECT_EQ(target.changes.size(), 1u);
    EXPECT_EQ(source.GetAttributeData(CountId()).GetInt(), 42);
    EXPECT_TRUE(source.changes.size() == 1u) << "only its own earlier write";
}

TEST(SimObjectTest, CopyFromInsideADatabaseKeepsTheIndexAndRefusesATakenName)
{
    auto db = std::make_shared<ObjectDB>();
    auto first = AddToken(*db, "First");
    auto second = AddToken(*db, "Second");
    const int secondIndex = second->GetIndex();

    Token source(MakeId(9), 77, "First");
    ASSERT_TRUE(second->CopyFrom(&source));
    EXPECT_EQ(second->GetIndex(), secondIndex);
    EXPECT_EQ(second->GetName(), "Second") << "the name is taken by another object";
    EXPECT_EQ(second->GetGlobalID(), MakeId(9));
    EXPECT_EQ(db->GetObjectById(MakeId(9)), second.get());
}

// ---- Routed identity setters ----------------------------------------------------------------

TEST(SimObjectTest, IdentitySettersGoThroughTheDatabaseWhileInOne)
{
    Token loose;
    EXPECT_TRUE(loose.SetName("Loose"));
    EXPECT_EQ(loose.GetName(), "Loose");
    EXPECT_TRUE(loose.SetName("")) << "outside a database any name is stored";

    auto db = std::make_shared<ObjectDB>();
    auto a = AddToken(*db, "A");
    auto b = AddToken(*db, "B");
    const int index = a->GetIndex();

    EXPECT_FALSE(a->SetName("B"));
    EXPECT_FALSE(a->SetName(""));
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_TRUE(a->SetName("Renamed"));
    EXPECT_EQ(db->GetObjectByName("Renamed"), a.get());
    EXPECT_EQ(db->GetObjectByName("A"), nullptr);

    a->SetIndex(index + 100);
    EXPECT_EQ(a->GetIndex(), index) << "the index is fixed inside a database";

    const qx::GlobalID taken = b->GetGlobalID();
    a->SetGlobalID(taken);
    EXPECT_NE(a->GetGlobalID(), taken);
    a->SetGlobalID(MakeId(200));
    EXPECT_EQ(a->GetGlobalID(), MakeId(200));
    EXPECT_EQ(db->GetObjectById(MakeId(200)), a.get());
}

// ---- Life cycle ------------------------------------------------------------------------------

TEST(SimObjectTest, CompileOutsideADatabaseInitialisesButFails)
{
    Settings settings;
    Token token;
    EXPECT_FALSE(token.CompileForSimulation(settings));
    EXPECT_TRUE(token.IsInitialized());
    EXPECT_FALSE(token.IsCompiled());
    token.Uninit();
    EXPECT_FALSE(token.IsInitialized());
}

TEST(SimObjectTest, LifeCycleInsideADatabase)
{
    Settings settings;
    auto db = std::make_shared<ObjectDB>();
    auto token = AddToken(*db, "T");
    EXPECT_TRUE(token->IsInObjectDB());
    EXPECT_EQ(token->GetObjectDB(), db.get());
    EXPECT_TRUE(token->HasValidIdentity());

    EXPECT_TRUE(token->CompileForSimulation(settings)) << "initialises first";
    EXPECT_TRUE(token->IsInitialized());
    EXPECT_TRUE(token->IsCompiled());
    EXPECT_TRUE(token->CompileForSimulation(settings));
    EXPECT_TRUE(token->DeleteCompile());
    EXPECT_FALSE(token->IsCompiled());
    EXPECT_TRUE(token->IsInitialized());

    EXPECT_TRUE(token->CompileForSimulation(settings));
    token->Uninit();
    EXPECT_FALSE(token->IsCompiled()) << "uninitialising drops the compiled state";
    EXPECT_FALSE(token->IsInitialized());
}

TEST(SimObjectTest, UninitDropsTheKindsCompiledStateAndMovingToNoDatabaseDoesNothing)
{
    // A kind with compiled state of its own, released by its DeleteCompile.
    struct Compiled : Token {
        using Token::Token;
        bool DeleteCompile() override
        {
            ++dropped;
            return Token::DeleteCompile();
        }
        int dropped = 0;
    };
    Settings settings;
    auto db = std::make_shared<ObjectDB>();
    auto object = std::make_shared<Compiled>(qx::GlobalID(), -1, "C");
    ASSERT_TRUE(db->AddObject(object));

    object->SetObjectDB(nullptr);
    object->SetObjectDB(db.get());
    EXPECT_EQ(object->GetObjectDB(), db.get());
    EXPECT_EQ(db->GetObjectByIndex(object->GetIndex()), object.get()) << "still registered once";

    ASSERT_TRUE(object->CompileForSimulation(settings));
    object->Uninit();
    EXPECT_EQ(object->dropped, 1) << "the virtual DeleteCompile, so the kind drops its state";
    EXPECT_FALSE(object->IsCompiled());
    object->Uninit();
    EXPECT_EQ(object->dropped, 1) << "nothing compiled any more";
}

TEST(SimObjectTest, ChangedMarkCallsItsHooksOnTransitionsOnly)
{
    Token token;
    token.ClearChanged();
    EXPECT_EQ(token.endChanges, 0);
    token.MarkChanged();
    token.MarkChanged();
    EXPECT_TRUE(token.IsChanged());
    EXPECT_EQ(token.beginChanges, 1);
    token.ClearChanged();
    token.ClearChanged();
    EXPECT_FALSE(token.IsChanged());
    EXPECT_EQ(token.endChanges, 1);
}

TEST(SimObjectTest, OwnedObjectsAreListedAndDestroyedInOrder)
{
    std::vector<std::string> destroyed;
    {
        Token owner;
        owner.AddOwnedObject(std::make_unique<Bare>(&destroyed, "first"));
        owner.AddOwnedObject(nullptr);
        owner.AddOwnedObject(std::make_unique<Bare>(&destroyed, "second"));
        std::vector<SimObject*> owned{nullptr};
        EXPECT_EQ(owner.GetOwnedObjects(owned), 2);
        ASSERT_EQ(owned.size(), 3u) << "appended after what was there";
        EXPECT_EQ(owned[1]->GetName(), "first");
        EXPECT_TRUE(destroyed.empty());
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "second"}));
}

// ---- References ----------------------------------------------------------------------------------

TEST(SimObjectTest, ReferencesAreRegisteredWhileInitialisedInADatabase)
{
    Settings settings;
    auto db = std::make_shared<ObjectDB>();
    auto target = AddToken(*db, "Target");
    auto other = AddToken(*db, "Other");
    auto user = AddToken(*db, "User");
    const ObjectUse use{user->GetIndex(), TargetsId()};
    auto usedBy = [&](const SimObject& object) {
        const ObjectDescription::UsersMap* users = db->GetUsers(object.GetIndex());
        return users && users->count(use) == 1;
    };

    Attribute* targets = user->FindAttributeForUpdate(TargetsId());
    targets->SetData(GlobalIDVectorAttributeData({target->GetGlobalID()}));
    EXPECT_FALSE(usedBy(*target)) << "not initialised: nothing registered";

    ASSERT_TRUE(user->Init(settings));
    EXPECT_TRUE(usedBy(*target));

    targets->SetData(GlobalIDVectorAttributeData({other->GetGlobalID()}));
    EXPECT_FALSE(usedBy(*target)) << "the old reference is deregistered";
    EXPECT_TRUE(usedBy(*other));

    std::vector<qx::GlobalID> ids;
    user->CollectReferencedIds(ids);
    EXPECT_EQ(ids, (std::vector<qx::GlobalID>{other->GetGlobalID()}));
    std::vector<int> indexes;
    user->GetReferencedObjectIndexes(indexes);
    EXPECT_EQ(indexes, (std::vector<int>{other->GetIndex()}));

    user->Uninit();
    EXPECT_FALSE(usedBy(*other));
}

TEST(SimObjectTest, ReplacingAReferenceValueByAnotherKindDropsItsUses)
{
    Settings settings;
    auto db = std::make_shared<ObjectDB>();
    auto target = AddToken(*db, "Target");
    auto user = AddToken(*db, "User");
    ASSERT_TRUE(user->Init(settings));
    Attribute* targets = user->FindAttributeForUpdate(TargetsId());
    ASSERT_TRUE(targets->SetData(GlobalIDVectorAttributeData({target->GetGlobalID()})));
    ASSERT_NE(db->GetUsers(target->GetIndex()), nullptr);
    ASSERT_EQ(db->GetUsers(target->GetIndex())->size(), 1u);

    // The new value holds no references, but the old one did: its use must go,
    // or the database would go on reporting User as a user of Target.
    ASSERT_TRUE(targets->SetData(EmptyAttributeData()));
    EXPECT_TRUE(db->GetUsers(target->GetIndex())->empty());
}

TEST(SimObjectTest, MovingAnInitialisedObjectLeavesItRegisteredOnlyWithTheNewDatabase)
{
    Settings settings;
    auto oldDb = std::make_shared<ObjectDB>();
    auto newDb = std::make_shared<ObjectDB>();
    auto user = AddToken(*oldDb, "User");
    auto oldTarget = std::make_shared<Token>(MakeId(50), 50, "Target");
    auto newTarget = std::make_shared<Token>(MakeId(50), 51, "Target");
    ASSERT_TRUE(oldDb->AddObject(oldTarget));
    ASSERT_TRUE(newDb->AddObject(newTarget));
    user->FindAttributeForUpdate(TargetsId())->SetData(GlobalIDVectorAttributeData({MakeId(50)}));
    ASSERT_TRUE(user->Init(settings));
    ASSERT_NE(oldDb->GetUsers(oldTarget->GetIndex()), nullptr);
    EXPECT_EQ(oldDb->GetUsers(oldTarget->GetIndex())->size(), 1u);

    // Taken out of the old database's maps by hand, then moved.
    user->SetObjectDB(newDb.get());
    EXPECT_EQ(user->GetObjectDB(), newDb.get());
    EXPECT_EQ(oldDb->GetObjectByIndex(user->GetIndex()), nullptr);
    EXPECT_TRUE(oldDb->GetUsers(oldTarget->GetIndex())->empty());
    EXPECT_EQ(newDb->GetObjectByIndex(user->GetIndex()), user.get());
    ASSERT_NE(newDb->GetUsers(newTarget->GetIndex()), nullptr);
    EXPECT_EQ(newDb->GetUsers(newTarget->GetIndex())->size(), 1u);

    user->LeaveObjectDB(*newDb);
    EXPECT_FALSE(user->IsInObjectDB());
    EXPECT_TRUE(newDb->GetUsers(newTarget->GetIndex())->empty());
}

TEST(SimObjectTest, RemoveReferencesDropsTheGivenIdentifiers)
{
    Token token;
    Attribute* targets = token.FindAttributeForUpdate(TargetsId());
    targets->SetData(GlobalIDVectorAttributeData({MakeId(1), MakeId(2), MakeId(3), MakeId(2)}));

    token.RemoveReferences({}, TargetsId(), {});
    EXPECT_EQ(targets->GetVectorGlobalIDCopy().size(), 4u);

    token.RemoveReference(MakeId(1), TargetsId(), {0});
    EXPECT_EQ(targets->GetVectorGlobalIDCopy(), (std::vector<qx::GlobalID>{MakeId(2), MakeId(3), MakeId(2)}));

    // Several identifiers with fewer position lists than identifiers.
    token.RemoveReferences({MakeId(2), MakeId(3)}, TargetsId(), {{0, 2}});
    EXPECT_EQ(targets->GetVectorGlobalIDCopy().size(), 1u);
    token.RemoveReference(MakeId(3), TitleId(), {0});  // absent attribute: nothing
}

// ---- Validation ------------------------------------------------------------------------------------

TEST(SimObjectTest, ValidateRunsTheHookForEveryActiveAttributeAndSkipsInactiveOnes)
{
    Token token;
    token.AddAttribute(std::make_unique<Title>());  // empty: a missing value
    token.AddInternalAttribute(std::make_unique<Resolution>());  // not validated
    token.inactiveTypeId = VisibleId();

    IssueSet issues;
    EXPECT_FALSE(token.Validate(issues));
    ASSERT_EQ(issues.GetCount(), 1);
    const Issue& issue = *issues.GetIssues()[0];
    EXPECT_EQ(issue.GetCode(), AttributeIssue::S_MissingValue);
    EXPECT_EQ(issue.GetData("AttributeName").GetString(), "AttrQueryMapHistogramTitle");
    EXPECT_EQ(issues.GetContextDepth(), 0) << "contexts are popped";

    // Every active attribute reaches the hook, the failed one included; the
    // inactive one does not.
    std::vector<std::string> validated = token.validated;
    std::sort(validated.begin(), validated.end());
    EXPECT_EQ(validated, (std::vector<std::string>{"AttrEnabled", "AttrObjectColor", "AttrQueryMapEvalCount",
                                                   "AttrQueryMapHistogramTitle", "AttrQueryMapResolution",
                                                   "AttrQueryMapSurfaceActors"}));

    token.FindAttributeForUpdate(TitleId())->SetData(StringAttributeData("named"));
    IssueSet clean;
    EXPECT_TRUE(token.Validate(clean));
    EXPECT_TRUE(clean.IsEmpty());
}

TEST(SimObjectTest, RangeChecksAddOutOfRangeIssues)
{
    struct Case {
        const char* what;
        double value;
        bool asInt;
        std::uint32_t flags;
        bool inactive;
        int expectedCode;  // 0: passes without an issue
        const char* limitKey;
        double limit;
    };
    const Case cases[] = {
        {"inside", 5, false, 0, false, 0, "", 0},
        {"at the minimum", 1, false, 0, false, 0, "", 0},
        {"at the maximum", 10, true, 0, false, 0, "", 0},
        {"below (real)", 0.5, false, 0, false, 6006, "DataMin", 1},
        {"above (real)", 10.5, false, 0, false, 6005, "DataMax", 10},
        {"below (int)", -2, true, 0, false, 6006, "DataMin", 1},
        {"above (int)", 11, true, 0, false, 6005, "DataMax", 10},
        {"not validated", 50, false, 0x20, false, 0, "", 0},
        {"inactive", 50, true, 0, true, 0, "", 0},
    };
    for (const Case& c : cases) {
        Token token;
        Attribute* attribute = c.asInt ? token.FindAttributeForUpdate(CountId())
                                       : token.AddAttribute(std::make_unique<Resolution>());
        if (c.asInt)
            attribute->SetData(IntAttributeData(static_cast<int>(c.value)));
        else
            attribute->SetData(DoubleAttributeData(c.value));
        attribute->SetFlagWord(c.flags);
        if (c.inactive)
            token.inactiveTypeId = attribute->GetTypeId();

        IssueSet issues;
        const bool ok = c.asInt ? token.ValidateIntRange(attribute, 1, 10, issues)
                                : token.ValidateDoubleRange(attribute, 1.0, 10.0, issues);
        EXPECT_EQ(ok, c.expectedCode == 0) << c.what;
        if (c.expectedCode == 0) {
            EXPECT_TRUE(issues.IsEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(issues.GetCount(), 1) << c.what;
        const Issue& issue = *issues.GetIssues()[0];
        EXPECT_EQ(issue.GetCode(), c.expectedCode) << c.what;
        EXPECT_EQ(issue.GetLevel(), 3) << c.what;
        EXPECT_EQ(issue.GetData("DataValueName").GetString(), "Value") << c.what;
        EXPECT_DOUBLE_EQ(issue.GetData("DataValue").GetDouble(), c.value) << c.what;
        EXPECT_DOUBLE_EQ(issue.GetData(c.limitKey).GetDouble(), c.limit) << c.what;
        EXPECT_EQ(issue.GetData("AttributeName").GetString(), attribute->GetKey()) << c.what;
        EXPECT_EQ(issues.GetContextDepth(), 0) << c.what;
    }
    Token token;
    IssueSet issues;
    EXPECT_TRUE(token.ValidateIntRange(nullptr, 0, 1, issues));
}

// ---- XML group ---------------------------------------------------------------------------------------

TEST(SimObjectTest, WriteXmlWritesIdentityKindAndSavedAttributes)
{
    Token token(MakeId(7), 12, "Gate");
    token.AddInternalAttribute(std::make_unique<Resolution>());  // not saved
    xml::Group group("Gate");
    ASSERT_TRUE(token.WriteXml(&group));
    EXPECT_FALSE(token.WriteXml(nullptr));

    struct Expected {
        const char* name;
        int kind;
        std::string value;
    };
    const Expected expected[] = {
        {"Name", xml::Element::S_KindText, "Gate"},
        {"ID", xml::Element::S_KindInt, "12"},
        {"GlobalID", xml::Element::S_KindText, qx::GlobalIDToString(MakeId(7))},
        {"ObjectType", xml::Element::S_KindText, "Token"},
        {"ObjectSubType", xml::Element::S_KindText, "Token"},
    };
    for (const Expected& e : expected) {
        const xml::Element* element = group.GetElement(e.name, false);
        ASSERT_NE(element, nullptr) << e.name;
        EXPECT_EQ(element->GetType(), e.kind) << e.name;
        EXPECT_EQ(element->GetValue(), e.value) << e.name;
    }
    const xml::Group* attributes = group.GetGroup("Attributes", false);
    ASSERT_NE(attributes, nullptr);
    EXPECT_NE(attributes->GetGroup("AttrObjectColor", false), nullptr);
    EXPECT_NE(attributes->GetGroup("AttrQueryMapEvalCount", false), nullptr);
    EXPECT_EQ(attributes->GetGroup("AttrQueryMapResolution", false), nullptr) << "internal: not saved";
}

TEST(SimObjectTest, XmlRoundTripIntoABlankObject)
{
    Token source(MakeId(8), 21, "Exit");
    source.SetColor(Color(0.25f, 0.75f, 1.0f, 1.0f));
    source.SetEnabled(false);
    source.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(17));
    source.FindAttributeForUpdate(TargetsId())->SetData(GlobalIDVectorAttributeData({MakeId(1), MakeId(2)}));
    xml::Group group(source.GetName());
    ASSERT_TRUE(source.WriteXml(&group));

    std::unique_ptr<SimObject> blank(source.CreateBlank());
    blank->FindAttributeForUpdate(CountId())->SetData(IntAttributeData(99));  // reset by the read
    ASSERT_TRUE(blank->ReadXml(&group));
    EXPECT_EQ(blank->GetName(), "Exit");
    EXPECT_EQ(blank->GetIndex(), 21);
    EXPECT_EQ(blank->GetGlobalID(), MakeId(8));
    EXPECT_TRUE(blank->Equals(&source));
    EXPECT_FALSE(blank->IsEnabled());
    EXPECT_EQ(blank->GetAttributeData(CountId()).GetInt(), 17);
}

TEST(SimObjectTest, ReadXmlFallbacks)
{
    EXPECT_FALSE(Token().ReadXml(nullptr));

    {
        SCOPED_TRACE("no ID keeps the index; a malformed GlobalID gives nil; no Attributes fails");
        xml::Group group("Renamed");
        group.AddElement(std::make_unique<xml::Element>("GlobalID", "not-an-id"));
        Token token(MakeId(4), 4, "Old");
        EXPECT_FALSE(token.ReadXml(&group));
        EXPECT_EQ(token.GetIndex(), 4);
        EXPECT_EQ(token.GetGlobalID(), qx::GlobalID::Nil());
        EXPECT_EQ(token.GetName(), "Renamed") << "the group's name, not the Name element";
    }
    {
        SCOPED_TRACE("a non-numeric ID keeps the index; unknown attribute keys are passed over");
        xml::Group group("G");
        group.AddElement(std::make_unique<xml::Element>("ID", "seven"));
        group.AddElement(std::make_unique<xml::Element>("Name", "Ignored"));
        xml::Group* attributes = group.AddGroup("Attributes");
        attributes->AddGroup("AttrNoSuchThing");
        Token token(MakeId(4), 4, "Old");
        token.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(8));
        EXPECT_TRUE(token.ReadXml(&group));
        EXPECT_EQ(token.GetIndex(), 4);
        EXPECT_EQ(token.GetName(), "G");
        EXPECT_EQ(token.GetAttributeData(CountId()).GetInt(), 3) << "attributes are reset before reading";
    }
    {
        SCOPED_TRACE("an ID that is a group keeps the index; the GlobalID text is trimmed");
        xml::Group group("H");
        group.AddGroup("ID");
        group.AddElement(std::make_unique<xml::Element>("GlobalID", "  " + qx::GlobalIDToString(MakeId(5)) + " "));
        group.AddGroup("Attributes");
        Token token(MakeId(4), 4, "Old");
        EXPECT_TRUE(token.ReadXml(&group));
        EXPECT_EQ(token.GetIndex(), 4);
        EXPECT_EQ(token.GetGlobalID(), MakeId(5));
    }
    {
        SCOPED_TRACE("an attribute that is not saved is not read either");
        Token writer(MakeId(6), 6, "W");
        writer.AddAttribute(std::make_unique<Resolution>(DoubleAttributeData(4.0)));
        xml::Group group("W");
        ASSERT_TRUE(writer.WriteXml(&group));
        ASSERT_NE(group.GetGroup("Attributes", false)->GetGroup("AttrQueryMapResolution", false), nullptr);

        Token reader;
        reader.AddInternalAttribute(std::make_unique<Resolution>());
        EXPECT_TRUE(reader.ReadXml(&group));
        EXPECT_DOUBLE_EQ(reader.GetAttributeData(ResolutionId()).GetDouble(), 0.5);
    }
    {
        SCOPED_TRACE("inside a database the read identity goes through the database");
        auto db = std::make_shared<ObjectDB>();
        auto other = AddToken(*db, "Taken");
        auto token = AddToken(*db, "Mine");
        const int index = token->GetIndex();
        xml::Group group("Taken");
        group.AddElement(std::make_unique<xml::Element>("ID", index + 50));
        group.AddElement(std::make_unique<xml::Element>("GlobalID", qx::GlobalIDToString(other->GetGlobalID())));
        group.AddGroup("Attributes");
        EXPECT_TRUE(token->ReadXml(&group));
        EXPECT_EQ(token->GetIndex(), index);
        EXPECT_NE(token->GetGlobalID(), other->GetGlobalID());
        EXPECT_EQ(token->GetName(), "Mine");
        EXPECT_EQ(db->GetObjectByName("Mine"), token.get());
    }
}

}  // namespace
