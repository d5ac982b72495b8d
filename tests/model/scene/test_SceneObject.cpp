#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MsgDelegate.h"
#include "attributes/Attribute.h"
#include "core/Color.h"
#include "core/Exception.h"
#include "core/Matrix4d.h"
#include "core/Plane3d.h"
#include "core/xml/Group.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "core/ColorFunction.h"
#include "model/objects/ObjectAttributeChangeMsg.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectGeometryChangeMsg.h"
#include "model/issues/IssueSet.h"
#include "model/objects/Selection.h"
#include "model/scene/SceneObjectAttr.h"
#include "model/scene/TextureData.h"
#include "tests/model/SceneTestKinds.h"

namespace {

using namespace scenetest;
using simobjecttest::MakeId;

// Counts the general and the geometry change messages of one database and
// keeps the old body of the last geometry message.
class ChangeCounter {
public:
    explicit ChangeCounter(ObjectDB& db)
    {
        change.SetCallback([this](const ObjectChangeMsg&) { ++changes; });
        geometry.SetCallback([this](const ObjectGeometryChangeMsg& m) {
            ++geometryChanges;
            lastOldBody = m.oldGeometry;
        });
        change.Connect(&db);
        geometry.Connect(&db);
    }
    int changes = 0;
    int geometryChanges = 0;
    std::shared_ptr<const Body> lastOldBody;

private:
    MsgDelegate<ObjectChangeMsg> change;
    MsgDelegate<ObjectGeometryChangeMsg> geometry;
};

struct SceneFixture : ::testing::Test {
    void SetUp() override
    {
        db = std::make_shared<ObjectDB>();
        actor = std::make_shared<TestActor>(MakeId(1), 4, "Floor");
        actor->ResetGeometryAtIndex(0, MakeTriangle(Vec3d(0.0, 0.0, 0.0)));
        ASSERT_TRUE(db->AddObject(actor));
    }
    Vec3d FirstVertex() const
    {
        return actor->GetBody()->GetFirstGeometry()->AsMeshGeometry()->GetVertices()[0];
    }

    std::shared_ptr<ObjectDB> db;
    std::shared_ptr<TestActor> actor;
};

TEST(SceneObjectTest, NewObjectHasOneEmptySlotAndZeroCounters)
{
    TestActor actor;
    ASSERT_NE(actor.GetBody(), nullptr);
    EXPECT_EQ(actor.GetBody()->GetGeometryCount(), 1);
    EXPECT_EQ(actor.GetBody()->GetFirstGeometry(), nullptr);
    EXPECT_EQ(actor.GetGeometryChangeCount(), 0);
    EXPECT_EQ(actor.GetHandleChangeCount(), 0);
    EXPECT_EQ(actor.GetTextureDataChangeCount(), 0);
    EXPECT_EQ(actor.GetColorFunctionChangeCount(), 0);
    EXPECT_FALSE(actor.AreGeometriesValid());
    IssueSet issues;
    EXPECT_FALSE(actor.Validate(issues));
}

// Every kind of edit, in a database, announces itself exactly once.
TEST_F(SceneFixture, EveryEditSendsOneChangeAndOneGeometryMessage)
{
    const geometry::ComponentID vertex{4, 2, 0, 1};
    struct Case {
        const char* name;
        std::function<void()> edit;
    };
    const std::vector<Case> cases = {
        {"Translate", [&] { actor->Translate(Vec3d(1.0, 0.0, 0.0)); }},
        {"TranslateComponents", [&] { actor->TranslateComponents({vertex}, Vec3d(0.0, 1.0, 0.0)); }},
        {"ScaleAbout", [&] { actor->ScaleAbout(Vec3d(), 2.0); }},
        {"TransformAbout", [&] { actor->TransformAbout(Vec3d(), Matrix4d()); }},
        {"SetGeometryAtIndex", [&] { actor->SetGeometryAtIndex(0, MakeTriangle(Vec3d(9.0, 0.0, 0.0)), true); }},
        {"ResetGeometryAtIndex", [&] { actor->ResetGeometryAtIndex(0, MakeTriangle(Vec3d(3.0, 0.0, 0.0))); }},
        {"SetGeometries",
         [&] { actor->SetGeometries({MakeTriangle(Vec3d()), MakeTriangle(Vec3d(0.0, 1.0, 0.0))}, true); }},
    };
    for (const Case& c : cases) {
        ChangeCounter counter(*db);
        const int countBefore = actor->GetGeometryChangeCount();
        c.edit();
        EXPECT_EQ(counter.changes, 1) << c.name;
        EXPECT_EQ(counter.geometryChanges, 1) << c.name;
        EXPECT_EQ(actor->GetGeometryChangeCount(), countBefore + 1) << c.name;
    }
}

TEST_F(SceneFixture, TranslateCarriesTheBodyFromBeforeTheEdit)
{
    ChangeCounter counter(*db);
    actor->Translate(Vec3d(5.0, 0.0, 0.0));
    ASSERT_NE(counter.lastOldBody, nullptr);
    const auto* oldMesh = counter.lastOldBody->GetFirstGeometry()->AsMeshGeometry();
    EXPECT_DOUBLE_EQ(oldMesh->GetVertices()[0].x, 0.0);
    EXPECT_DOUBLE_EQ(FirstVertex().x, 5.0);
}

TEST_F(SceneFixture, ComponentEditsThatNameNothingOfTheObjectDoNothing)
{
    ChangeCounter counter(*db);
    const int count = actor->GetGeometryChangeCount();
    actor->TranslateComponents({{7, 2, 0, 0}}, Vec3d(1.0, 0.0, 0.0));   // another object
    actor->TranslateComponents({{4, 2, 0, -1}}, Vec3d(1.0, 0.0, 0.0));  // no component
    EXPECT_EQ(counter.changes, 0);
    EXPECT_EQ(counter.geometryChanges, 0);
    EXPECT_EQ(actor->GetGeometryChangeCount(), count);
    EXPECT_DOUBLE_EQ(FirstVertex().x, 0.0);
}

TEST_F(SceneFixture, ListingTheWholeObjectMovesEverything)
{
    actor->TranslateComponents({{4, 2, 0, 2}, {4, 1, -1, -1}}, Vec3d(0.0, 0.0, 2.0));
    const auto* mesh = actor->GetBody()->GetFirstGeometry()->AsMeshGeometry();
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(mesh->GetVertices()[i].z - (i == 2 ? 1.0 : 0.0), 2.0) << i;
}

TEST_F(SceneFixture, RefusedFlattenChangesNothing)
{
    // A body with nothing to move refuses the flatten.
    auto empty = std::make_shared<TestActor>(MakeId(2), 5, "Empty");
    ASSERT_TRUE(db->AddObject(empty));
    ChangeCounter counter(*db);
    EXPECT_FALSE(empty->FlattenPosition(Vec3d(0.0, 1.0, 0.0), 3.0));
    EXPECT_EQ(counter.changes, 0);
    EXPECT_EQ(empty->GetGeometryChangeCount(), 0);
}

TEST_F(SceneFixture, TopologyEditsDropTheSelectedComponents)
{
    Selection& selection = db->GetSelection();
    selection.Add(actor.get());
    selection.Add(geometry::ComponentID{4, 2, 0, 1});
    ASSERT_TRUE(selection.IsSelected(geometry::ComponentID{4, 2, 0, 1}));
    // A split request naming nothing of this object still runs.
    const int count = actor->GetGeometryChangeCount();
    actor->SplitComponents({{9, 4, 0, 0}});
    EXPECT_EQ(actor->GetGeometryChangeCount(), count + 1);
    EXPECT_FALSE(selection.IsSelected(geometry::ComponentID{4, 2, 0, 1}));
    EXPECT_TRUE(selection.IsSelected(actor.get())) << "the object item stays";
}

TEST_F(SceneFixture, HandlesAreBuiltOnceAndRebuiltAfterAGeometryChange)
{
    actor->withHandles = true;
    actor->UpdateHandles();
    EXPECT_EQ(actor->handlesCreated, 2);
    actor->UpdateHandles();
    EXPECT_EQ(actor->handlesCreated, 2);
    const int handleCount = actor->GetHandleChangeCount();
    actor->Translate(Vec3d(1.0, 0.0, 0.0));
    EXPECT_EQ(actor->GetHandleChangeCount(), handleCount + 1);
    actor->UpdateHandles();
    EXPECT_EQ(actor->handlesCreated, 4);
    EXPECT_NE(actor->GetGeometryComponentData({4, 2048, -1, 1}), nullptr);
    EXPECT_EQ(actor->GetGeometryComponentData({4, 2048, -1, 2}), nullptr);
}

TEST_F(SceneFixture, SetBodyBumpsOnlyForADifferentBodyButAlwaysNotifies)
{
    ChangeCounter counter(*db);
    const int count = actor->GetGeometryChangeCount();
    actor->SetBody(new Body(*actor->GetBody()), true);
    EXPECT_EQ(actor->GetGeometryChangeCount(), count);
    EXPECT_EQ(counter.geometryChanges, 1);

    auto* twoSlots = new Body();
    twoSlots->SetGeometries({MakeTriangle(Vec3d()), MakeTriangle(Vec3d(1.0, 0.0, 0.0))}, false);
    actor->SetBody(twoSlots, true);
    EXPECT_EQ(actor->GetGeometryChangeCount(), count + 1);
    EXPECT_EQ(counter.geometryChanges, 2);
}

TEST_F(SceneFixture, OutsideADatabaseEditsSendNothingButCount)
{
    auto loose = std::make_shared<TestActor>();
    loose->ResetGeometryAtIndex(0, MakeTriangle(Vec3d()));
    ChangeCounter counter(*db);
    loose->Translate(Vec3d(1.0, 0.0, 0.0));
    EXPECT_EQ(counter.changes, 0);
    EXPECT_EQ(loose->GetGeometryChangeCount(), 2);
}

TEST(SceneObjectXmlTest, BodyRoundTripsAndAMissingGeometryGroupIsReported)
{
    TestActor written(MakeId(3), 2, "Floor");
    written.ResetGeometryAtIndex(0, MakeTriangle(Vec3d(1.0, 2.0, 3.0)));
    xml::Group group("Floor");
    ASSERT_TRUE(written.WriteXml(&group));
    ASSERT_NE(group.GetGroup("Body", false), nullptr);

    TestActor read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.GetBody()->Equals(written.GetBody()));

    xml::Group withoutBody("Floor");
    EXPECT_FALSE(TestActor().ReadXml(&withoutBody));

    xml::Group emptyBody("Floor");
    emptyBody.AddGroup("Attributes");
    emptyBody.AddGroup("Body");
    try {
        TestActor().ReadXml(&emptyBody);
        FAIL() << "a body without geometry must be refused";
    } catch (const zr::Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to find group Geometry in group Body");
    }
}

}  // namespace

namespace {

using namespace scenetest;
using simobjecttest::MakeId;

// A texture that tells when it is freed.
class CountedTexture : public TextureData {
public:
    explicit CountedTexture(int* freed) : freed(freed) {}
    ~CountedTexture() override { ++*freed; }
    int* freed;
};

// The caller hands over one reference, as map queries do.
TextureData* NewTexture(int* freed)
{
    auto* texture = new CountedTexture(freed);
    zr::AddReference(texture);
    return texture;
}

TEST(SceneObjectTextureTest, TheLastLayerIsShownAndReplacedLayersMoveToTheTop)
{
    int freed = 0;
    {
        TestActor actor;
        const qx::GlobalID source = MakeId(7);
        auto blue = MakeColorFunction({1.0}, {Color(0, 0, 1), Color(0, 0, 1)}, 0);
        auto red = MakeColorFunction({2.0}, {Color(1, 0, 0), Color(1, 0, 0)}, 0);
        TextureData* first = NewTexture(&freed);
        TextureData* second = NewTexture(&freed);
        actor.AddTextureLayer(source, first, 0, blue, 0);
        actor.AddTextureLayer(source, second, 1, red, 0);
        EXPECT_EQ(actor.GetTextureLayers().size(), 2u);
        EXPECT_EQ(actor.GetBody()->GetTextureData(), second);
        EXPECT_EQ(actor.GetBody()->GetColorFunction(), red);

        // The same (source, key) again replaces the first layer and tops the list.
        TextureData* third = NewTexture(&freed);
        actor.AddTextureLayer(source, third, 0, blue, 0);
        ASSERT_EQ(actor.GetTextureLayers().size(), 2u);
        EXPECT_EQ(actor.GetTextureLayers().back().GetLayerKey(), 0);
        EXPECT_EQ(actor.GetBody()->GetTextureData(), third);
        EXPECT_EQ(freed, 1) << "the replaced texture is released";

        const int colorChanges = actor.GetColorFunctionChangeCount();
        actor.RemoveTextureLayer(source, 0);
        EXPECT_EQ(actor.GetBody()->GetTextureData(), second);
        EXPECT_EQ(actor.GetColorFunctionChangeCount(), colorChanges + 1);

        // Removing the last layer shows no texture and keeps the colour function.
        actor.RemoveTextureLayers(source);
        EXPECT_TRUE(actor.GetTextureLayers().empty());
        EXPECT_EQ(actor.GetBody()->GetTextureData(), nullptr);
        EXPECT_EQ(actor.GetBody()->GetColorFunction(), red);

        // A layer without a source is refused, and its texture still released.
        actor.AddTextureLayer(qx::GlobalID::Nil(), NewTexture(&freed), 0, blue, 0);
        EXPECT_TRUE(actor.GetTextureLayers().empty());
    }
    EXPECT_EQ(freed, 4);
}

TEST(SceneObjectTextureTest, SettingTheShownColorFunctionAgainChangesNothing)
{
    TestActor actor;
    auto function = std::make_shared<ColorFunction>();
    actor.SetColorFunction(function, 0);
    EXPECT_EQ(actor.GetColorFunctionChangeCount(), 1);
    actor.SetColorFunction(function, 0);
    EXPECT_EQ(actor.GetColorFunctionChangeCount(), 1);
}

}  // namespace
