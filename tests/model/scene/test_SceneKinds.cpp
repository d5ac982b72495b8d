#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "core/EnumNameTable.h"
#include "core/Exception.h"
#include "core/Vec3d.h"
#include "model/scene/Body.h"
#include "geometry/DrawingGeometry.h"
#include "core/FineRandomGenerator.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/scene/ActorTypeNames.h"
#include "model/scene/DrawingReferenceGeometry.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "model/scene/GroupKindNames.h"
#include "model/scene/IfcReferenceGeometry.h"
#include "model/scene/PdfImageLayerReferenceGeometry.h"
#include "model/scene/ReferenceGeometryAttr.h"
#include "model/scene/SimObjectFactory.h"
#include "tests/model/SceneTestKinds.h"

namespace {

using namespace scenetest;
using simobjecttest::MakeId;

// ---- Actor type names ------------------------------------------------------------

TEST(ActorTypeNamesTest, TableListsTwentySevenRowsInListingOrder)
{
    const std::vector<int>& values = GetActorTypeNameTable().Values();
    const std::vector<int> expected = {0, 1, 2, 3, 8, 4, 5, 6, 7, 10, 11, 9, 24, 12,
                                       13, 15, 16, 14, 17, 18, 19, 20, 25, 21, 22, 23, 26};
    EXPECT_EQ(values, expected);

    struct Case {
        int type;
        const char* identifier;
        const char* display;
    };
    for (const Case& c : {Case{23, "RegionActor", "Volume"}, Case{12, "AgentAvatar", "Agent Avatar"},
                          Case{9, "VisOnlyActor", "Visual"}, Case{25, "WaitSpaceActor", "Wait Space"}}) {
        std::string identifier;
        std::string display;
        GetActorTypeNames(c.type, identifier, display);
        EXPECT_EQ(identifier, c.identifier);
        EXPECT_EQ(display, c.display);
    }
}

// ---- Actor -----------------------------------------------------------------------------

TEST(ActorTest, KindAndSubKindComeFromTheActorType)
{
    TestActor actor;
    EXPECT_EQ(actor.GetTypeId(), SimObjectActor);
    EXPECT_EQ(actor.GetSubTypeId(), 2);
    EXPECT_EQ(actor.GetSubTypeName(), "FloorActor");
    EXPECT_EQ(actor.GetTypeDisplayName(), "Floor");
    EXPECT_EQ(actor.AsSceneObject()->AsActor(), &actor);
}

TEST(ActorTest, RandomNumbersFollowTheNameAndTheSeedSetting)
{
    Settings settings;
    settings.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue<int>(0);
    auto db = std::make_shared<ObjectDB>();
    auto a = std::make_shared<TestActor>(MakeId(1), 1, "A");
    auto b = std::make_shared<TestActor>(MakeId(2), 2, "B");
    ASSERT_TRUE(db->AddObject(a));
    ASSERT_TRUE(db->AddObject(b));
    EXPECT_EQ(a->GetRandomGenerator(), nullptr);
    ASSERT_TRUE(a->Init(settings));
    ASSERT_TRUE(b->Init(settings));

    // The FNV-1a hash of "A" (one byte, 0x41) reduced modulo 2^31 - 1.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash ^= 0x41;
    hash *= 0x100000001b3ULL;
    FineRandomGenerator expected(static_cast<int>(hash % 2147483647ULL));
    const double first = a->GetRandomGenerator()->NextUniform();
    EXPECT_EQ(first, expected.NextUniform());

    // An initialised actor keeps its generator.
    FineRandomGenerator* generator = a->GetRandomGenerator();
    EXPECT_TRUE(a->Init(settings));
    EXPECT_EQ(a->GetRandomGenerator(), generator);

    // Another name, other numbers; the same name, the same numbers.
    FineRandomGenerator sameAsA(a->GetRandomSeed(0));
    EXPECT_EQ(first, sameAsA.NextUniform());
    FineRandomGenerator fromB(b->GetRandomSeed(0));
    EXPECT_NE(first, fromB.NextUniform());
}

// ---- Reference geometry -----------------------------------------------------------------

TEST(ReferenceGeometryTest, LockedGeometryRefusesEveryComponentEdit)
{
    GenericReferenceGeometry geometry(MakeId(1), 3, "Mesh");
    geometry.ResetGeometryAtIndex(0, MakeTriangle(Vec3d()));
    const geometry::ComponentList face = {{3, 16, 0, 0}};
    const bool unlockedAnswer = geometry.CanDeleteComponents(face) || geometry.CanTransformComponents(face);
    EXPECT_TRUE(unlockedAnswer);

    geometry.FindAttributeForUpdate(ReferenceGeometryAttr::Locked::TypeId())->SetValue<bool>(true);
    EXPECT_FALSE(geometry.CanTransformComponents(face));
    EXPECT_FALSE(geometry.CanSplitComponents(face));
    EXPECT_FALSE(geometry.CanCutComponents(face));
    EXPECT_FALSE(geometry.CanSetEdgeLengths(face));
    EXPECT_FALSE(geometry.CanCut());
}

TEST(ReferenceGeometryTest, KindsNameThemselves)
{
    struct Case {
        std::unique_ptr<ReferenceGeometry> object;
        int kind;
        const char* identifier;
        const char* display;
    };
    Case cases[] = {
        {std::make_unique<GenericReferenceGeometry>(), 0, "GenericReferenceGeometry", "Generic Geometry"},
        {std::make_unique<DrawingReferenceGeometry>(), 1, "DrawingReferenceGeometry", "Drawing Layer"},
        // An IFC object shows its element type, empty until it has one.
        {std::make_unique<IfcReferenceGeometry>(), 2, "IfcReferenceGeometry", ""},
        {std::make_unique<PdfImageLayerReferenceGeometry>(), 3, "PdfReferenceGeometry", "PDF Image Layer"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->GetTypeId(), SimObjectReferenceGeometry);
        EXPECT_EQ(c.object->GetSubTypeId(), c.kind);
        EXPECT_EQ(c.object->GetSubTypeName(), c.identifier);
        EXPECT_EQ(c.object->GetTypeDisplayName(), c.display) << c.identifier;
        std::unique_ptr<SimObject> blank(c.object->CreateBlank());
        EXPECT_EQ(blank->GetSubTypeId(), c.kind);
    }
}

TEST(ReferenceGeometryTest, NewDrawingsShareTheDefaultSquare)
{
    DrawingReferenceGeometry first;
    DrawingReferenceGeometry second;
    ASSERT_EQ(first.GetBody()->GetGeometryCount(), 1);
    const auto* drawing = first.GetBody()->GetFirstGeometry()->AsDrawingGeometry();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing, second.GetBody()->GetFirstGeometry());
    EXPECT_EQ(drawing->GetPointCount(), 4);
    EXPECT_EQ(drawing->GetShapeCount(), 4);
    EXPECT_FALSE(first.GetRegionsEnabled());
    first.SetRegionsEnabled(true);
    EXPECT_TRUE(first.GetRegionsEnabled());
}

TEST(ReferenceGeometryTest, FilingAndUnfilingUseTheKindTables)
{
    auto db = std::make_shared<ObjectDB>();
    auto pdf = std::make_shared<PdfImageLayerReferenceGeometry>(MakeId(1), 7, "Layer");
    ASSERT_TRUE(db->AddObject(pdf));
    EXPECT_EQ(db->GetKindTable<PdfImageLayerReferenceGeometry>().count(7), 1u);
    EXPECT_EQ(db->GetKindTable<ReferenceGeometry>().count(7), 1u);
    EXPECT_EQ(db->GetKindTable<SceneObject>().count(7), 1u);
    db->DeleteObject(pdf.get());
    EXPECT_TRUE(db->GetKindTable<ReferenceGeometry>().empty());
    EXPECT_TRUE(db->GetKindTable<SceneObject>().empty());
}

TEST(ReferenceGeometryTest, InitRunsOnce)
{
    Settings settings;
    auto db = std::make_shared<ObjectDB>();
    auto geometry = std::make_shared<GenericReferenceGeometry>(MakeId(1), 1, "Mesh");
    ASSERT_TRUE(db->AddObject(geometry));
    EXPECT_TRUE(geometry->Init(settings));
    EXPECT_TRUE(geometry->Init(settings));
    EXPECT_TRUE(geometry->IsInitialized());
}

// ---- Object factory -------------------------------------------------------------------------

TEST(SimObjectFactoryTest, CreatesByTypeNames)
{
    struct Case {
        const char* type;
        const char* subType;
        int expectedSubKind;  // -1: no object
    };
    const Case cases[] = {
        {"ReferenceGeometry", "DrawingReferenceGeometry", 1},
        {"ReferenceGeometry", "IfcReferenceGeometry", 2},
        {"ReferenceGeometry", "PdfReferenceGeometry", 3},
        // Unknown or empty sub-types of reference geometry load as generic.
        {"ReferenceGeometry", "PdfImageLayerReferenceGeometry", 0},
        {"ReferenceGeometry", "", 0},
        {"ReferenceGeometry", "DrawingReferenceGeometry ", 0},
        // Identifiers match exactly.
        {"referencegeometry", "DrawingReferenceGeometry", -1},
        // Known types without a class make nothing.
        {"Agent", "", -1},
        {"Goal", "", -1},
        {"Waypoint", "", -1},
        {"Actor", "WorldActor", -1},
        {"Actor", "SignActor", -1},
        {"Nothing", "", -1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SimObject> object(CreateSimObjectFromTypeNames(c.type, c.subType, ""));
        if (c.expectedSubKind < 0) {
            EXPECT_EQ(object, nullptr) << c.type << "/" << c.subType;
            continue;
        }
        ASSERT_NE(object, nullptr) << c.type << "/" << c.subType;
        EXPECT_EQ(object->GetTypeId(), SimObjectReferenceGeometry);
        EXPECT_EQ(object->GetSubTypeId(), c.expectedSubKind) << c.subType;
        EXPECT_EQ(object->GetIndex(), -1);
        EXPECT_EQ(object->GetGlobalID(), qx::GlobalID::Nil());
    }
}

// Kinds that project files hold but whose classes come later are refused
// loudly, not reported as unknown.
TEST(SimObjectFactoryTest, KindsOfLaterPartsAreNotAvailableYet)
{
    struct Case {
        const char* type;
        const char* subType;
        const char* message;
    };
    const Case cases[] = {
        {"Actor", "BarrierActor", "Objects of the kind BarrierActor (0:8) are not available in this build."},
        {"Group", "GroupZone", "Objects of the kind GroupZone (14:0) are not available in this build."},
        {"Token", "anything", "Objects of the kind Token (3) are not available in this build."},
        {"Event", "EventGate", "Objects of the kind EventGate (2:1) are not available in this build."},
    };
    for (const Case& c : cases) {
        try {
            std::unique_ptr<SimObject> object(CreateSimObjectFromTypeNames(c.type, c.subType, ""));
            ADD_FAILURE() << c.type << " was made";
        } catch (const zr::Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SimObjectFactoryTest, NamesComeFromTheCallerOrTheDisplayName)
{
    std::unique_ptr<SimObject> given(CreateNamedSimObject(SimObjectReferenceGeometry, 3, "My / layer [1]"));
    EXPECT_EQ(given->GetName(), "My / layer [1]");
    std::unique_ptr<SimObject> derived(CreateNamedSimObject(SimObjectReferenceGeometry, 3, ""));
    EXPECT_EQ(derived->GetName(), "PDFImageLayer");
}

TEST(SimObjectFactoryTest, SubTypeNamesResolvePerType)
{
    const SimObjectFactory& factory = GetSimObjectFactory();
    EXPECT_EQ(factory.SubTypeIdFromName(SimObjectActor, "RegionActor"), 23);
    EXPECT_EQ(factory.SubTypeIdFromName(SimObjectGroup, "GroupCollection"), 4);
    EXPECT_EQ(factory.SubTypeIdFromName(SimObjectReferenceGeometry, "PdfReferenceGeometry"), 3);
    EXPECT_EQ(factory.SubTypeIdFromName(SimObjectToken, "GroupCollection"), -1);
    EXPECT_EQ(factory.SubTypeIdFromName(SimObjectActor, "regionactor"), -1);
}

TEST(SimObjectFactoryTest, GeometryAndContextApplyToSceneObjects)
{
    std::unique_ptr<SimObject> object(
        CreateSimObjectWithGeometry(SimObjectReferenceGeometry, 0, MakeTriangle(Vec3d(1.0, 0.0, 0.0)), "Mesh"));
    SceneObject* scene = object->AsSceneObject();
    ASSERT_NE(scene->GetBody()->GetFirstGeometry(), nullptr);

    const Vec3d offset(2.0, 0.0, 0.0);
    std::vector<SimObject*> chosen = {object.get()};
    ObjectCreationContext context;
    context.offset = &offset;
    context.objects = &chosen;
    std::unique_ptr<SimObject> placed(CreateSimObjectInContext(SimObjectReferenceGeometry, 0, context, ""));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->AsSceneObject()->GetGeometryChangeCount(), 1) << "the new object was translated";

    const BoundingBox3d before = scene->GetBoundingBox();
    EXPECT_TRUE(GetSimObjectFactory().ApplyCreationContext(object.get(), context));
    const BoundingBox3d after = scene->GetBoundingBox();
    EXPECT_NEAR(after.min.x - before.min.x, 2.0, 1e-9);

    EXPECT_FALSE(GetSimObjectFactory().ApplyCreationContext(nullptr, context));
}

TEST(SimObjectFactoryTest, ANewGroupTakesTheChosenObjectsTheFilterAccepts)
{
    GenericReferenceGeometry floor(MakeId(1), 1, "Floor");
    GenericReferenceGeometry portalA(MakeId(2), 2, "PortalA");
    GenericReferenceGeometry portalB(MakeId(3), 3, "PortalB");
    TestTransformGroup otherGroup(MakeId(4), 4, "Other");
    std::vector<SimObject*> chosen = {&floor, &portalA, &otherGroup, &portalB};
    ObjectCreationContext context;
    context.objects = &chosen;
    context.memberFilter = [](const SimObject* object) { return object->GetName().rfind("Portal", 0) == 0; };

    TestTransformGroup group;
    EXPECT_TRUE(GetSimObjectFactory().ApplyCreationContext(&group, context));
    EXPECT_EQ(group.GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{MakeId(2), MakeId(3)}));

    // Only groups chosen: the members stay as they were, and the rule matched.
    std::vector<SimObject*> groupsOnly = {&otherGroup};
    context.objects = &groupsOnly;
    EXPECT_TRUE(GetSimObjectFactory().ApplyCreationContext(&group, context));
    EXPECT_EQ(group.GetBaseMemberGlobalIDs().size(), 2u);
}

TEST(GroupKindNamesTest, IdentifiersAndDisplayNames)
{
    EXPECT_EQ(GetGroupKindNameTable().IdentifierFromValue(4), "GroupCollection");
    EXPECT_EQ(GetGroupKindNameTable().ValueFromIdentifier("GroupTransform"), 5);
    TestTransformGroup group;
    EXPECT_EQ(group.GetTypeId(), SimObjectGroup);
    EXPECT_EQ(group.GetSubTypeName(), "GroupTransform");
    EXPECT_EQ(group.GetTypeDisplayName(), "Transform");
}

}  // namespace
