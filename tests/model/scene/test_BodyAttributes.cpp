#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "attributes/AttributeSet.h"
#include "attributes/BaseAttributeTraits.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "core/xml/Group.h"
#include "geometry/MeshGeometry.h"

namespace {

// A free-standing attribute with the type id and key a test gives it.
class TestAttr : public Attribute {
public:
    TestAttr(int id_, std::string key_, const AttributeData& defaultValue)
        : Attribute(defaultValue), id(id_), key(std::move(key_))
    {
    }

    Attribute* Clone() const override { return new TestAttr(*this); }
    int GetTypeId() const override { return id; }
    const std::string& GetKey() const override { return key; }
    const std::string& GetContext() const override { return key; }
    const std::string& GetName() const override { return key; }
    const BaseAttributeTraits& GetTraits() const override
    {
        static const BaseAttributeTraits S_traits;
        return S_traits;
    }

private:
    int id;
    std::string key;
};

constexpr int kFlag = 9001;
constexpr int kList = 9002;
constexpr int kMissing = 9003;

// A body with a flag (default false) and an int list (default empty), whose
// change reports are collected.
struct ReportingBody {
    Body body;
    std::vector<std::shared_ptr<Body>> reports;

    ReportingBody()
    {
        body.SetGeometry(new geometry::MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}), false);
        body.AddAttribute(new TestAttr(kFlag, "AttrTestFlag", BoolAttributeData(false)));
        body.AddAttribute(new TestAttr(kList, "AttrTestList", IntVectorAttributeData()), 0);
        body.changeCallback = [this](const std::shared_ptr<Body>& before) { reports.push_back(before); };
    }
};

}  // namespace

TEST(BodyAttributes, LookupsWithoutAttributesAnswerEmpty)
{
    Body body;
    EXPECT_EQ(body.AddAttribute(nullptr), nullptr);
    EXPECT_TRUE(body.HasEqualAttributes(Body()));  // still no set
    EXPECT_EQ(body.FindAttribute(kFlag), nullptr);
    EXPECT_FALSE(body.HasAttribute(kFlag));
    EXPECT_EQ(body.GetAttributeOrDefault(kFlag).GetDataType(), 0);
    EXPECT_EQ(body.GetDefaultAttributeData(kFlag).GetDataType(), 0);
    EXPECT_EQ(body.GetAttributeKey(kFlag), "<none>");
    int visited = 0;
    body.ForEachAttribute([&visited](const Attribute*) { ++visited; });
    EXPECT_EQ(visited, 0);

    // No set: the change is not even run.
    EXPECT_FALSE(body.SetAttributeData(kFlag, BoolAttributeData(true)));
    EXPECT_TRUE(body.HasEqualAttributes(Body()));  // still no set
    body.ResetAllAttributes();
    EXPECT_TRUE(body.HasEqualAttributes(Body()));  // still no set
}

TEST(BodyAttributes, SetReportsOnlyRealChangesWithTheOldValueInTheSnapshot)
{
    ReportingBody r;
    EXPECT_EQ(r.body.GetAttributeKey(kList), "AttrTestList");

    EXPECT_FALSE(r.body.SetAttributeData(kMissing, BoolAttributeData(true)));
    EXPECT_FALSE(r.body.SetAttributeData(kFlag, BoolAttributeData(false)));  // already false
    EXPECT_TRUE(r.reports.empty());

    EXPECT_TRUE(r.body.SetAttributeData(kFlag, BoolAttributeData(true)));
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_FALSE(r.reports[0]->GetAttributeOrDefault(kFlag).GetBool());
    EXPECT_TRUE(r.body.GetAttributeOrDefault(kFlag).GetBool());

    EXPECT_TRUE(r.body.SetAttributeDataValue(kList, std::vector<int>{4, 5}));
    EXPECT_FALSE(r.body.SetAttributeDataValue(kList, std::vector<int>{4, 5}));
    EXPECT_FALSE(r.body.SetAttributeDataValue(kFlag, true));
    ASSERT_EQ(r.reports.size(), 2u);
    EXPECT_TRUE(r.reports[1]->GetAttributeOrDefault(kList).GetVectorIntRef().empty());
    EXPECT_EQ(r.body.GetAttributeOrDefault(kList).GetVectorIntRef(), (std::vector<int>{4, 5}));
}

TEST(BodyAttributes, ResetHonoursKeepOnResetButStillReportsTheDifference)
{
    ReportingBody r;
    r.body.ResetAttribute(kFlag);  // already at its default
    EXPECT_TRUE(r.reports.empty());

    r.body.SetAttributeData(kFlag, BoolAttributeData(true));
    r.body.SetAttributeDataValue(kList, std::vector<int>{1});
    r.reports.clear();
    r.body.GetOrCreateAttributes()->FindAttributeForUpdate(kList)->SetFlagWord(Body::S_KeepOnResetFlag);

    r.body.ResetAllAttributes();
    EXPECT_EQ(r.reports.size(), 1u);
    EXPECT_FALSE(r.body.GetAttributeOrDefault(kFlag).GetBool());
    EXPECT_EQ(r.body.GetAttributeOrDefault(kList).GetVectorIntRef(), (std::vector<int>{1}));

    // Only the kept attribute still differs: it reports, and keeps its value.
    r.body.ResetAttribute(kList);
    EXPECT_EQ(r.reports.size(), 2u);
    EXPECT_EQ(r.body.GetAttributeOrDefault(kList).GetVectorIntRef(), (std::vector<int>{1}));
}

TEST(BodyAttributes, EqualityOfAttributeSets)
{
    ReportingBody a;
    ReportingBody b;
    EXPECT_TRUE(a.body.HasEqualAttributes(b.body));
    EXPECT_TRUE(a.body.Equals(&b.body));

    b.body.SetAttributeData(kFlag, BoolAttributeData(true));
    EXPECT_FALSE(a.body.HasEqualAttributes(b.body));
    EXPECT_FALSE(a.body.Equals(&b.body));

    ReportingBody c;
    c.body.AddAttribute(new TestAttr(kMissing, "AttrTestOther", BoolAttributeData(false)));
    EXPECT_FALSE(a.body.HasEqualAttributes(c.body));

    // A copy deep-copies the set: changing it leaves the original alone.
    std::unique_ptr<Body> copy(a.body.Clone());
    EXPECT_TRUE(copy->HasEqualAttributes(a.body));
    copy->changeCallback = nullptr;
    copy->SetAttributeData(kFlag, BoolAttributeData(true));
    EXPECT_FALSE(a.body.GetAttributeOrDefault(kFlag).GetBool());
}

TEST(BodyAttributes, XmlRoundTripKeepsAttributeValues)
{
    ReportingBody written;
    written.body.SetAttributeDataValue(kList, std::vector<int>{7, 8});
    xml::Group root("Object");
    ASSERT_TRUE(written.body.WriteXml(&root));
    ASSERT_NE(root.GetGroup("Attributes", false), nullptr);

    ReportingBody read;
    ASSERT_TRUE(read.body.ReadXml(&root));
    EXPECT_EQ(read.body.GetAttributeOrDefault(kList).GetVectorIntRef(), (std::vector<int>{7, 8}));
}
