#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttributeTestDeclarations.h"
#include "attributes/AttributeDataLookup.h"
#include "attributes/AttributePairData.h"
#include "attributes/AttributeSet.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "core/Color.h"
#include "core/Date.h"
#include "core/Quat.h"
#include "core/TimeRange.h"
#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "core/xml/Group.h"
#include "attributes/WeightedGlobalIDVector.h"

namespace {

TEST(AttributeValueEmpty, AnswersTheBaseDefaults)
{
    const EmptyAttributeData empty;
    EXPECT_EQ(empty.GetDataType(), 0);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsValid());
    EXPECT_EQ(empty.GetElementCount(), 0u);
    EXPECT_FALSE(empty.IsSingleElement());
    EXPECT_FALSE(empty.IsList());
    EXPECT_FALSE(empty.HoldsObjectReferences());

    EXPECT_FALSE(empty.GetBool());
    EXPECT_EQ(empty.GetInt(), 0);
    EXPECT_EQ(empty.GetDouble(), 0.0);
    EXPECT_EQ(empty.GetFloat(), 0.0f);
    EXPECT_EQ(empty.GetString(), "");
    EXPECT_EQ(empty.GetDisplayString(), "");
    EXPECT_EQ(empty.GetStringRef(), "");
    EXPECT_EQ(empty.GetGlobalID(), qx::GlobalID::Nil());
    EXPECT_EQ(empty.GetColor(), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(empty.GetColorRef(), Color(0.0f, 0.0f, 0.0f, 1.0f));
    const Quat q = empty.GetQuat();
    EXPECT_EQ(q.x, 0.0);
    EXPECT_EQ(q.y, 0.0);
    EXPECT_EQ(q.z, 0.0);
    EXPECT_EQ(q.w, 1.0);
    const TimeRange range = empty.GetTimeRange();
    EXPECT_EQ(range.GetType(), TimeRangeUnbounded);
    EXPECT_EQ(range.GetStart(), -1);
    EXPECT_EQ(range.GetEnd(), -1);
    EXPECT_EQ(empty.GetTimeRangeRef().GetType(), TimeRangeUnbounded);
    EXPECT_EQ(empty.GetDate().GetMilliseconds(), 0);
    EXPECT_EQ(empty.GetVec3(), Vec3d());
    EXPECT_EQ(empty.GetVec2Ref(), Vec2d());
    EXPECT_TRUE(empty.GetVectorIntRef().empty());
    EXPECT_TRUE(empty.GetWeightedGlobalIDVectorRef().IsEmpty());
    EXPECT_EQ(empty.GetWeightedGlobalIDVector().GetWeightingType(), 0);
    EXPECT_EQ(empty.GetDistribution(), nullptr);
    EXPECT_EQ(empty.GetColorFunction(), nullptr);
    EXPECT_FALSE(empty.GetPairRef().HasFirst());
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(empty.GetEmptyValue().GetDataType(), 0);

    // Out-parameter getters keep the caller's earlier contents.
    std::vector<int> ints{7, 8};
    empty.GetVectorInt(ints);
    EXPECT_EQ(ints, (std::vector<int>{7, 8}));
    std::vector<std::string> texts{"kept"};
    empty.GetVectorString(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"kept"}));
}

TEST(AttributeValueEmpty, SettersAreIgnored)
{
    EmptyAttributeData empty;
    empty.SetInt(5);
    empty.SetDouble(2.5);
    empty.SetString("x");
    empty.SetColor(Color(1.0f, 0.0f, 0.0f));
    empty.SetVectorInt({1, 2});
    empty.SetPair(IntAttributeData(1), IntAttributeData(2));
    EXPECT_EQ(empty.GetInt(), 0);
    EXPECT_EQ(empty.GetDouble(), 0.0);
    EXPECT_EQ(empty.GetString(), "");
    EXPECT_EQ(empty.GetColor(), Color());
    EXPECT_TRUE(empty.GetVectorIntCopy().empty());
    EXPECT_FALSE(empty.GetPair().HasFirst());
}

TEST(AttributeValueEmpty, EqualsOnlyOtherEmptyValues)
{
    const EmptyAttributeData a;
    const EmptyAttributeData b;
    const IntAttributeData zero(0);
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(zero));
    EXPECT_FALSE(zero.IsEqual(a));

    const std::unique_ptr<AttributeData> clone = a.Clone();
    EXPECT_EQ(clone->GetDataType(), 0);
    EXPECT_TRUE(clone->IsEqual(a));
}

TEST(AttributeValueEmpty, XmlSucceedsWithoutTouchingTheGroup)
{
    EmptyAttributeData empty;
    xml::Group group("Attribute");
    EXPECT_TRUE(empty.WriteToXml(&group, "Data"));
    EXPECT_FALSE(group.HasNode("Data"));
    EXPECT_TRUE(empty.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(empty.WriteToXml(nullptr, ""));
}

TEST(AttributeValueBase, FloatAccessGoesThroughDouble)
{
    IntAttributeData integer(0);
    integer.SetFloat(1.5f);
    IntAttributeData viaDouble(0);
    viaDouble.SetDouble(1.5);
    EXPECT_EQ(integer.GetInt(), viaDouble.GetInt());
    EXPECT_EQ(integer.GetInt(), 1);

    DoubleAttributeData real(0.0);
    real.SetFloat(0.5f);
    EXPECT_EQ(real.GetDouble(), 0.5);
    real.SetDouble(0.1);
    EXPECT_EQ(real.GetFloat(), 0.1f);
}

TEST(AttributeValueBase, CopyFromAnUnrelatedKindGivesTheTypeDefault)
{
    const EmptyAttributeData empty;
    IntAttributeData integer(42);
    integer.Copy(empty);
    EXPECT_EQ(integer.GetInt(), 0);

    StringAttributeData text("abc");
    text.Copy(empty);
    EXPECT_EQ(text.GetString(), "");

    IntVectorAttributeData list({1, 2});
    list.Copy(empty);
    EXPECT_TRUE(list.GetVectorIntRef().empty());
    list.Copy(StringAttributeData("[3,4]"));  // a single text reads as one integer
    EXPECT_EQ(list.GetVectorIntRef(), (std::vector<int>{0}));
}

TEST(AttributeValueBase, NonSetKindsNeverVisitKeys)
{
    int calls = 0;
    const IntAttributeData integer(3);
    integer.ForEachKey([&calls](const AttributeDataKey&) { ++calls; });
    integer.ForEachKeyValue([&calls](const AttributeDataKey&, const AttributeData&) { ++calls; });
    EXPECT_EQ(calls, 0);

    std::vector<std::unique_ptr<AttributeData>> elements;
    integer.GetElements(elements);
    EXPECT_TRUE(elements.empty());
}

TEST(AttributePairData, OwnsClonesOfItsElements)
{
    IntAttributeData first(1);
    const AttributePairData pair(first, StringAttributeData("two"));
    first.SetInt(99);  // the pair holds its own copy
    EXPECT_EQ(pair.GetFirst().GetInt(), 1);
    EXPECT_EQ(pair.GetSecond().GetString(), "two");

    AttributePairData copy(pair);
    EXPECT_TRUE(copy.IsEqual(pair));
    copy.SetFirst(IntAttributeData(2));
    EXPECT_FALSE(copy.IsEqual(pair));
    EXPECT_EQ(pair.GetFirst().GetInt(), 1);

    copy = copy;  // self-assignment keeps the elements
    EXPECT_EQ(copy.GetFirst().GetInt(), 2);

    AttributePairData moved(std::move(copy));
    EXPECT_EQ(moved.GetFirst().GetInt(), 2);
}

TEST(AttributePairData, MissingElementsReadAsEmptyValues)
{
    const AttributePairData none;
    EXPECT_FALSE(none.HasFirst());
    EXPECT_EQ(none.GetFirst().GetDataType(), 0);
    EXPECT_EQ(none.GetSecond().GetDataType(), 0);
    EXPECT_TRUE(none.IsEqual(AttributePairData()));
    EXPECT_FALSE(none.IsEqual(AttributePairData(BoolAttributeData(true), IntAttributeData(1))));
}

}  // namespace

namespace {

TEST(AttributeValueLookup, MissingAttributeReadsAsEmptyValue)
{
    AttributeSet settings;
    settings.AddAttribute(new TestAttr::Count(IntAttributeData(12)));

    const AttributeData& present = GetAttributeDataOrEmpty(settings, TestAttr::Count::Statics().typeId);
    EXPECT_EQ(present.GetDataType(), AttributeData::DataTypeInt);
    EXPECT_EQ(present.GetInt(), 12);

    const AttributeData& missing = GetAttributeDataOrEmpty(settings, TestAttr::Title::Statics().typeId);
    EXPECT_EQ(missing.GetDataType(), 0);
    EXPECT_EQ(missing.GetInt(), 0);
    EXPECT_EQ(missing.GetString(), "");
}

}  // namespace
