#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/MeshGeometry.h"
#include "core/ColorFunction.h"
#include "model/objects/Handle.h"
#include "model/issues/IssueSet.h"
#include "model/scene/TextureData.h"
#include "tests/model/scene/BodyProbe.h"
#include "tests/support/ExpectMessage.h"

using bodytest::ProbeGeometry;
using bodytest::TestPolyline;
using geometry::ComponentID;
using geometry::Geometry;
using geometry::MeshGeometry;

namespace {

// Counts live texture grids so tests can see the body release its one.
class CountedTexture : public TextureData {
public:
    static inline int S_live = 0;
    CountedTexture() { ++S_live; }
    ~CountedTexture() override { --S_live; }
};

MeshGeometry* MakeTriangle(double z)
{
    return new MeshGeometry({{0, 0, z}, {1, 0, z}, {0, 1, z}}, {{0, 1, 2}});
}

std::vector<std::string> ChildNames(const xml::Group* group)
{
    std::vector<const xml::Group*> children;
    group->GetGroups(children);
    std::vector<std::string> names;
    for (const xml::Group* child : children) names.push_back(child->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

class BodyTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Every probe a test made must be gone once its bodies are.
        EXPECT_EQ(ProbeGeometry::S_live, 0);
        EXPECT_EQ(CountedTexture::S_live, 0);
    }
};

}  // namespace

TEST_F(BodyTest, DefaultBodyHasOneNullEntryAndIndicesOutOfRangeNameNothing)
{
    Body body;
    EXPECT_EQ(body.GetGeometryCount(), 1);
    EXPECT_EQ(body.GetFirstGeometry(), nullptr);
    EXPECT_FALSE(body.HasAnyGeometry());
    EXPECT_TRUE(body.Init());

    auto* probe = new ProbeGeometry();
    for (int index : {-1, 1, 1000}) {
        EXPECT_EQ(body.GetGeometryAtIndex(index), nullptr) << index;
        EXPECT_FALSE(body.SetGeometryAtIndex(index, probe, true)) << index;
    }
    EXPECT_EQ(body.GetGeometryCount(), 1);
    EXPECT_EQ(probe->GetReferenceCount(), 0);
    delete probe;

    Body empty;
    EXPECT_TRUE(empty.SetGeometries({}, false));
    EXPECT_EQ(empty.GetGeometryCount(), 0);
    EXPECT_EQ(empty.GetFirstGeometry(), nullptr);
    ProbeGeometry unused;
    EXPECT_FALSE(empty.SetGeometry(&unused, false));
}

TEST_F(BodyTest, ReplacementRuleComparesWithinToleranceAndOptionallyByStructure)
{
    struct Case {
        const char* name;
        Vec3d newPosition;
        int newStructure;
        bool compareStructure;
        bool replaced;
    };
    const Case cases[] = {
        {"equal within 1e-6", {0, 0, 5e-4}, 0, true, false},  // squared distance 2.5e-7
        {"moved", {0, 0, 0.01}, 0, false, true},
        // Equal positions but another structure differ as geometries too.
        {"other structure, flag set", {0, 0, 0}, 1, true, true},
        {"other structure, flag clear", {0, 0, 0}, 1, false, true},
    };
    for (const Case& c : cases) {
        Body body;
        auto* old = new ProbeGeometry();
        ASSERT_TRUE(body.SetGeometry(old, false));
        auto* candidate = new ProbeGeometry(c.newPosition);
        candidate->structure = c.newStructure;
        zr::AddReference(candidate);
        EXPECT_EQ(body.SetGeometry(candidate, c.compareStructure), c.replaced) << c.name;
        EXPECT_EQ(body.GetFirstGeometry(), c.replaced ? static_cast<Geometry*>(candidate) : old) << c.name;
        EXPECT_EQ(candidate->GetReferenceCount(), c.replaced ? 2 : 1) << c.name;
        zr::ReleaseReference(candidate);
    }
}

TEST_F(BodyTest, SetGeometriesResizesAndReleasesDroppedEntries)
{
    Body body;
    auto* a = new ProbeGeometry({1, 0, 0});
    auto* b = new ProbeGeometry({2, 0, 0});
    EXPECT_TRUE(body.SetGeometries({a, nullptr, b}, false));
    EXPECT_EQ(body.GetGeometryCount(), 3);
    EXPECT_TRUE(body.HasAnyGeometry());
    EXPECT_EQ(ProbeGeometry::S_live, 2);

    // Same list again: nothing changes.
    EXPECT_FALSE(body.SetGeometries({a, nullptr, b}, true));
    EXPECT_TRUE(body.SetGeometries({a}, false));
    EXPECT_EQ(body.GetGeometryCount(), 1);
    EXPECT_EQ(ProbeGeometry::S_live, 1);  // b was released and deleted
    EXPECT_EQ(a->GetReferenceCount(), 1);
}

TEST_F(BodyTest, CopiesShareComponentsButNotTextureColourFunctionOrHandles)
{
    auto original = std::make_unique<Body>();
    auto* probe = new ProbeGeometry();
    original->SetGeometry(probe, false);
    original->SetTextureData(new CountedTexture());
    original->SetColorFunction(std::make_shared<ColorFunction>(), 1);
    original->SetHandleCount(1024, 2);
    original->changeCallback = [](const std::shared_ptr<Body>&) {};

    std::unique_ptr<Body> copy(original->Clone());
    EXPECT_EQ(copy->GetFirstGeometry(), probe);
    EXPECT_EQ(probe->GetReferenceCount(), 2);
    EXPECT_FALSE(copy->HasTextureData());
    EXPECT_FALSE(copy->HasColorFunction());
    EXPECT_EQ(copy->GetColorFunctionMode(), 1);
    EXPECT_EQ(copy->GetHandleCount(1024), 0);  // an empty store, not none
    EXPECT_TRUE(static_cast<bool>(copy->changeCallback));

    original.reset();
    EXPECT_EQ(probe->GetReferenceCount(), 1);
    EXPECT_EQ(CountedTexture::S_live, 0);
}

TEST_F(BodyTest, TextureDataIsHeldByOneReference)
{
    Body body;
    auto* first = new CountedTexture();
    body.SetTextureData(first);
    body.SetTextureData(first);  // same object again: kept, not freed
    EXPECT_EQ(first->GetReferenceCount(), 1);
    body.SetTextureData(new CountedTexture());
    EXPECT_EQ(CountedTexture::S_live, 1);
    body.SetTextureData(nullptr);
    EXPECT_FALSE(body.HasTextureData());
}

TEST_F(BodyTest, ApplyChangeSnapshotsOnlyWhenReportingAndTheChangeSucceeds)
{
    Body body;
    auto* probe = new ProbeGeometry({1, 2, 3});
    body.SetGeometry(probe, false);
    std::vector<std::shared_ptr<Body>> reports;

    // Without a callback nothing is copied: the probe keeps one holder.
    int holdersDuringChange = 0;
    EXPECT_TRUE(body.ApplyChange([&] {
        holdersDuringChange = probe->GetReferenceCount();
        return true;
    }));
    EXPECT_EQ(holdersDuringChange, 1);

    body.changeCallback = [&reports](const std::shared_ptr<Body>& before) { reports.push_back(before); };
    EXPECT_FALSE(body.ApplyChange([] { return false; }));
    EXPECT_TRUE(reports.empty());

    body.changeReportingSuppressed = true;
    EXPECT_TRUE(body.ApplyChange([] { return true; }));
    EXPECT_TRUE(reports.empty());
    body.changeReportingSuppressed = false;

    EXPECT_TRUE(body.ApplyChange([&body] {
        body.Translate({10, 0, 0});
        return true;
    }));
    ASSERT_EQ(reports.size(), 1u);
    // The snapshot still shows the geometry from before the edit.
    EXPECT_EQ(reports[0]->GetFirstGeometry(), probe);
    EXPECT_DOUBLE_EQ(reports[0]->GetBoundingBoxd().min.x, 0.0);
    EXPECT_DOUBLE_EQ(body.GetBoundingBoxd().min.x, 10.0);
    EXPECT_NE(body.GetFirstGeometry(), probe);
}

TEST_F(BodyTest, ApplyChangePassesExceptionsOnAndReleasesTheSnapshot)
{
    Body body;
    auto* probe = new ProbeGeometry();
    body.SetGeometry(probe, false);
    body.changeCallback = [](const std::shared_ptr<Body>&) {};
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { body.ApplyChange([]() -> bool { throw zr::Exception("refused"); }); },
                                          "refused"));
    EXPECT_EQ(probe->GetReferenceCount(), 1);
}

TEST_F(BodyTest, HandleCountCreatesAndDeletesTheStore)
{
    Body body;
    EXPECT_EQ(body.GetHandleCount(0x3C00), -1);
    body.SetHandleCount(1024, -1);  // nothing to remove, no store made
    EXPECT_EQ(body.GetHandleCount(0x3C00), -1);

    body.SetHandleCount(1024, 3);
    EXPECT_TRUE(body.HasMissingHandles());
    EXPECT_EQ(body.GetHandleCount(1024), 3);
    EXPECT_EQ(body.GetHandleCount(2048), 0);

    auto handle = std::make_shared<Handle>();
    for (int slot : {0, 1, 2}) body.SetHandle({-1, 1024, -1, slot}, handle);
    body.SetHandle({-1, 1024, -1, 3}, handle);  // no such slot: ignored
    body.SetHandle({-1, 4096, -1, 0}, handle);  // no such kind: ignored
    EXPECT_FALSE(body.HasMissingHandles());
    EXPECT_EQ(body.GetHandle({-1, 1024, -1, 2}), handle);
    EXPECT_EQ(body.GetHandle({-1, 1024, -1, -1}), nullptr);
    EXPECT_EQ(body.GetHandle({-1, 1024, -1, 3}), nullptr);

    body.ClearHandles(1024);
    EXPECT_EQ(body.GetHandleCount(1024), 0);
    EXPECT_EQ(handle.use_count(), 1);

    body.SetHandleCount(1024, -1);
    EXPECT_EQ(body.GetHandleCount(0x3C00), -1);

    body.SetHandleCount(2048, 1);
    body.ClearAllHandles();
    EXPECT_EQ(body.GetHandleCount(0x3C00), 0);  // the store stays, empty
    EXPECT_FALSE(body.HasMissingHandles());
}

TEST_F(BodyTest, EqualsComparesAttributesCountsAndComponents)
{
    auto makeBody = [](std::vector<Geometry*> geometries) {
        auto body = std::make_unique<Body>();
        body->SetGeometries(geometries, false);
        return body;
    };
    auto base = makeBody({new ProbeGeometry(), nullptr});
    EXPECT_FALSE(base->Equals(nullptr));
    EXPECT_TRUE(base->Equals(makeBody({new ProbeGeometry({0, 0, 1e-4}), nullptr}).get()));
    EXPECT_FALSE(base->Equals(makeBody({new ProbeGeometry({0, 0, 0.1}), nullptr}).get()));
    EXPECT_FALSE(base->Equals(makeBody({new ProbeGeometry()}).get()));
    EXPECT_FALSE(base->Equals(makeBody({nullptr, new ProbeGeometry()}).get()));

    auto withSet = makeBody({new ProbeGeometry(), nullptr});
    withSet->GetOrCreateAttributes();
    EXPECT_FALSE(base->Equals(withSet.get()));
    EXPECT_FALSE(base->HasEqualAttributes(*withSet));
    EXPECT_TRUE(base->HasEqualAttributes(*makeBody({})));
}

TEST_F(BodyTest, WriteXmlSkipsNullEntriesAndReadXmlRestoresThem)
{
    Body body;
    body.SetGeometries({MakeTriangle(0), nullptr, MakeTriangle(2)}, false);
    xml::Group root("Object");
    ASSERT_TRUE(body.WriteXml(&root));
    const xml::Group* geometryGroup = root.GetGroup("Geometry", false);
    ASSERT_NE(geometryGroup, nullptr);
    EXPECT_EQ(ChildNames(geometryGroup), (std::vector<std::string>{"Geometry0", "Geometry2"}));
    EXPECT_EQ(root.GetGroup("Attributes", false), nullptr);

    Body read;
    ASSERT_TRUE(read.ReadXml(&root));
    EXPECT_EQ(read.GetGeometryCount(), 3);
    EXPECT_EQ(read.GetGeometryAtIndex(1), nullptr);
    EXPECT_TRUE(read.Equals(&body));
    EXPECT_EQ(read.GetGeometryAtIndex(2)->GetReferenceCount(), 1);
}

TEST_F(BodyTest, ReadXmlOfAnAttributesGroupCreatesTheAttributeSet)
{
    Body body;
    body.SetGeometry(MakeTriangle(0), false);
    xml::Group root("Object");
    ASSERT_TRUE(body.WriteXml(&root));
    root.AddGroup("Attributes");
    Body read;
    EXPECT_TRUE(read.HasEqualAttributes(Body()));  // no set yet
    EXPECT_TRUE(read.ReadXml(&root));
    EXPECT_FALSE(read.HasEqualAttributes(Body()));  // an empty set now
}

TEST_F(BodyTest, BadXmlLeavesTheBodyAsItWas)
{
    auto makeStored = [](const std::string& childName, const std::string& type) {
        auto root = std::make_unique<xml::Group>("Object");
        xml::Group* geometryGroup = root->AddGroup("Geometry");
        // A good component next to the bad one: it must not be taken either.
        Body good;
        good.SetGeometry(MakeTriangle(7), false);
        xml::Group scratch("Scratch");
        good.WriteXml(&scratch);
        geometryGroup->AddGroupNode(scratch.GetGroup("Geometry", false)->GetGroup("Geometry0", false)->Clone());
        xml::Group* bad = geometryGroup->AddGroup(childName);
        bad->AddElement(std::make_unique<xml::Element>("GeometryType", type));
        return root;
    };

    Body body;
    auto* kept = new ProbeGeometry();
    body.SetGeometry(kept, false);

    EXPECT_FALSE(body.ReadXml(makeStored("Geometry1", "NoSuchGeometry").get()));
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { body.ReadXml(makeStored("Geo", "MeshGeometry").get()); },
                                          "The component group \"Geo\" has no index"));
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { body.ReadXml(makeStored("Geometry99999999999", "MeshGeometry").get()); },
        "The component group \"Geometry99999999999\" names an index out of range."));
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { body.ReadXml(makeStored("Geometry-1", "MeshGeometry").get()); },
                                          "The component group \"Geometry-1\" names an index out of range."));

    EXPECT_EQ(body.GetGeometryCount(), 1);
    EXPECT_EQ(body.GetFirstGeometry(), kept);
    EXPECT_EQ(kept->GetReferenceCount(), 1);
}

TEST_F(BodyTest, ReadXmlWithoutGeometryGroupThrowsNamingTheGroup)
{
    Body body;
    xml::Group root("Wall");
    try {
        body.ReadXml(&root);
        FAIL() << "expected an exception";
    } catch (const zr::Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to find group Geometry in group Wall");
    }
    EXPECT_FALSE(body.ReadXml(nullptr));
    EXPECT_FALSE(body.WriteXml(nullptr));
}

TEST_F(BodyTest, ValidateNeedsSomeComponent)
{
    IssueSet issues;
    Body body;
    EXPECT_FALSE(body.Validate(issues));
    body.SetGeometry(new TestPolyline({{0, 0, 0}, {1, 0, 0}}), false);
    EXPECT_TRUE(body.Validate(issues));
}
