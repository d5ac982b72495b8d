#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/ListXml.h"
#include "attributes/StringAttributeData.h"
#include "attributes/StringVectorAttributeData.h"
#include "core/Exception.h"
#include "core/Parse.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "tests/support/ExpectMessage.h"

namespace {

qx::GlobalID MakeId(std::uint8_t seed)
{
    qx::GlobalID id;
    id.bytes.fill(seed);
    return id;
}

const qx::GlobalID kA = MakeId(0xaa);
const qx::GlobalID kB = MakeId(0xbb);
const qx::GlobalID kNil{};

const xml::Element& WrittenElement(const AttributeData& value, xml::Group& group)
{
    EXPECT_TRUE(value.WriteToXml(&group, "Data"));
    return *group.GetElement("Data", true);
}

// --- text and XML forms

TEST(ListValues, TextAndXmlForms)
{
    xml::Group group("Attribute");

    const IntVectorAttributeData ints({1, -2, 3});
    EXPECT_EQ(ints.GetString(), "[1,-2,3]");
    EXPECT_EQ(WrittenElement(ints, group).GetValue(), "[1,-2,3]");
    EXPECT_EQ(WrittenElement(ints, group).GetType(), 1);

    const DoubleVectorAttributeData doubles({0.5, 2.0});
    EXPECT_EQ(doubles.GetString(), "[0.5,2]");
    EXPECT_EQ(WrittenElement(doubles, group).GetValue(), "[0.500000,2.000000]");
    EXPECT_EQ(WrittenElement(doubles, group).GetType(), 2);

    const StringVectorAttributeData texts({"a", "b"});
    EXPECT_EQ(texts.GetString(), "[a,b]");
    EXPECT_EQ(WrittenElement(texts, group).GetValue(), "[a,b]");
    EXPECT_EQ(WrittenElement(texts, group).GetType(), 3);

    const GlobalIDVectorAttributeData ids({kA, kNil});
    const std::string idText =
        "[aaaaaaaa-aaaa-aaaa-aaaa-aaaaaaaaaaaa,00000000-0000-0000-0000-000000000000]";
    EXPECT_EQ(ids.GetString(), idText);
    EXPECT_EQ(WrittenElement(ids, group).GetValue(), idText);
    EXPECT_EQ(WrittenElement(ids, group).GetType(), 3);

    EXPECT_EQ(IntVectorAttributeData().GetString(), "[]");
    EXPECT_EQ(StringVectorAttributeData().GetString(), "[]");
    EXPECT_EQ(GlobalIDVectorAttributeData().GetString(), "[]");
}

TEST(ListValues, SetStringReplacesTheListAndDefaultsBadItems)
{
    IntVectorAttributeData ints({9, 9, 9});
    ints.SetString("[4, x ,6]");
    EXPECT_EQ(ints.GetVectorIntRef(), (std::vector<int>{4, 0, 6}));
    ints.SetString("[]");
    EXPECT_TRUE(ints.IsEmpty());

    DoubleVectorAttributeData doubles;
    doubles.SetString("1.5,2");  // the brackets are optional
    EXPECT_EQ(doubles.GetVectorDoubleRef(), (std::vector<double>{1.5, 2.0}));

    GlobalIDVectorAttributeData ids;
    ids.SetString("[aaaaaaaa-aaaa-aaaa-aaaa-aaaaaaaaaaaa,garbage]");
    EXPECT_EQ(ids.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{kA, kNil}));
}

TEST(ListValues, XmlRoundTripOfEveryListKind)
{
    const std::vector<std::unique_ptr<AttributeData>> values = [] {
        std::vector<std::unique_ptr<AttributeData>> v;
        v.push_back(std::make_unique<IntVectorAttributeData>(std::vector<int>{1, 2, -3}));
        v.push_back(std::make_unique<IntVectorAttributeData>());
        v.push_back(std::make_unique<DoubleVectorAttributeData>(std::vector<double>{0.25, -1e3, 7.0}));
        v.push_back(std::make_unique<StringVectorAttributeData>(std::vector<std::string>{"x", "a,b", ""}));
        v.push_back(std::make_unique<GlobalIDVectorAttributeData>(std::vector<qx::GlobalID>{kA, kNil, kB}));
        return v;
    }();
    for (const auto& value : values) {
        SCOPED_TRACE(value->GetString());
        xml::Group group("Attribute");
        ASSERT_TRUE(value->WriteToXml(&group, "Data"));
        const std::unique_ptr<AttributeData> back = value->Clone();
        back->SetString("[1]");  // reading must empty the list first
        ASSERT_TRUE(back->ReadFromXml(&group, "Data"));
        EXPECT_TRUE(back->IsEqual(*value));

        EXPECT_FALSE(back->ReadFromXml(&group, "Missing"));
        EXPECT_FALSE(back->ReadFromXml(nullptr, "Data"));
        EXPECT_FALSE(value->WriteToXml(nullptr, "Data"));
        group.AddGroup("Nested");
        EXPECT_TRUE(back->ReadFromXml(&group, "Nested"));
        EXPECT_TRUE(back->IsEmpty());
    }
}

// --- texts that hold list syntax survive a round trip

TEST(StringListQuoting, ItemsReadBackAsWritten)
{
    const std::vector<std::vector<std::string>> lists = {
        {"a,b", "c"},                  // separator inside an item
        {"[x", "y]", "(z)", "{"},       // brackets, balanced or not
        {"", "only blanks:", "   "},    // empty and blank items
        {""},                          // a lone empty item is not an empty list
        {" padded ", "x"},             // blanks at the ends
        {"\"quoted\"", "say \"hi\""},  // quotes at the start and inside
        {"\",\"", "\"\""},             // quotes around separators
        {"plain", "5\" pipe"},         // a quote that opens nothing
    };
    for (const auto& list : lists) {
        const std::string text = FormatStringList(list);
        SCOPED_TRACE(text);
        std::vector<std::string> back;
        ParseStringList(text, ',', "default", back);
        EXPECT_EQ(back, list);

        StringVectorAttributeData value(list);
        StringVectorAttributeData fromText;
        fromText.SetString(value.GetString());
        EXPECT_TRUE(fromText.IsEqual(value));
    }
}

TEST(StringListQuoting, PlainItemsAreWrittenAsBefore)
{
    EXPECT_EQ(FormatStringList({"a", "b c", "d\"e"}), "[a,b c,d\"e]");
    EXPECT_EQ(FormatStringList({"a,b", ""}), "[\"a,b\",\"\"]");
    EXPECT_EQ(FormatStringList({"x\"y,"}), "[\"x\"\"y,\"]");
}

TEST(StringListQuoting, UnquotedTextsReadAsTheyAlwaysDid)
{
    const struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"[a, b ,c]", {"a", "b", "c"}},
        {"[(a,b), c]", {"(a,b)", "c"}},
        {"[a,,b]", {"a", "default", "b"}},
        {"[5\" pipe, 6\" pipe]", {"5\" pipe", "6\" pipe"}},
        {"[\"open, x]", {"\"open", "x"}},  // a quote that never closes is ordinary
        {"[]", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> items;
        ParseStringList(c.text, ',', "default", items);
        EXPECT_EQ(items, c.items);
    }
}

TEST(StringListQuoting, SurvivesAWholeDocument)
{
    const std::vector<std::string> list{"a,b", "[c]", "say \"hi\"", " d "};
    std::string saved;
    {
        xml::Document document;
        xml::Group* root = document.CreateRoot("Root");
        ASSERT_TRUE(StringVectorAttributeData(list).WriteToXml(root, "Data"));
        ASSERT_TRUE(document.SaveToBuffer(saved, true));
    }
    xml::Document loaded;
    ASSERT_TRUE(loaded.LoadFromBuffer(saved, true));
    StringVectorAttributeData back;
    ASSERT_TRUE(back.ReadFromXml(loaded.GetRoot(), "Data"));
    EXPECT_EQ(back.GetVectorStringRef(), list);
}

// --- comparison, copying and views

TEST(ListValues, EqualityComparesLengthThenElements)
{
    EXPECT_TRUE(DoubleVectorAttributeData({1.0, 2.0}).IsEqual(DoubleVectorAttributeData({1.00009, 2.0})));
    EXPECT_FALSE(DoubleVectorAttributeData({1.0, 2.0}).IsEqual(DoubleVectorAttributeData({1.00011, 2.0})));
    EXPECT_FALSE(IntVectorAttributeData({1, 2}).IsEqual(IntVectorAttributeData({1, 2, 3})));
    EXPECT_FALSE(IntVectorAttributeData({1}).IsEqual(DoubleVectorAttributeData({1.0})));
    EXPECT_TRUE(IntVectorAttributeData().IsEqual(IntVectorAttributeData()));
    EXPECT_FALSE(StringVectorAttributeData({"a"}).IsEqual(StringVectorAttributeData({"A"})));
}

TEST(ListValues, CopyTakesTheSourcesListOfTheSameElementKind)
{
    IntVectorAttributeData ints({7});
    ints.Copy(IntAttributeData(5));
    EXPECT_EQ(ints.GetVectorIntRef(), (std::vector<int>{5}));
    ints.Copy(IntVectorAttributeData({1, 2}));
    EXPECT_EQ(ints.GetVectorIntRef(), (std::vector<int>{1, 2}));

    StringVectorAttributeData texts;
    texts.Copy(IntAttributeData(3));
    EXPECT_EQ(texts.GetVectorStringRef(), (std::vector<std::string>{"3"}));

    GlobalIDVectorAttributeData ids({kA});
    ids.Copy(GlobalIDAttributeData());  // a nil identifier gives an empty list
    EXPECT_TRUE(ids.IsEmpty());
    ids.Copy(GlobalIDAttributeData(kB));
    EXPECT_EQ(ids.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{kB}));

    DoubleVectorAttributeData doubles({1.0});
    doubles.Copy(StringVectorAttributeData({"2"}));  // a text list offers no reals
    EXPECT_TRUE(doubles.IsEmpty());
}

TEST(ListValues, ListViewsAppendAndCloneIsDeep)
{
    IntVectorAttributeData ints({1, 2});
    std::vector<int> out{0};
    ints.GetVectorInt(out);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ints.GetElementCount(), 2u);
    EXPECT_TRUE(ints.IsList());
    EXPECT_FALSE(ints.IsSingleElement());

    const std::unique_ptr<AttributeData> clone = ints.Clone();
    ints.SetVectorInt({5});
    EXPECT_EQ(clone->GetVectorIntCopy(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ints.GetVectorDoubleCopy().empty());  // other element kinds: base answers
}

// --- identifier lists as object references

TEST(ListValues, IdentifierListReportsEveryPosition)
{
    const GlobalIDVectorAttributeData ids({kA, kNil, kB});
    std::vector<AttributeObjectReference> references;
    ids.GetObjectReferences(references);
    const std::vector<AttributeObjectReference> expected{{kA, 0}, {kNil, 1}, {kB, 2}};
    EXPECT_EQ(references, expected);
    EXPECT_TRUE(ids.HoldsObjectReferences());
}

TEST(ListValues, IdentifierListDropsReferences)
{
    const struct {
        const char* name;
        std::vector<int> positions;
        std::vector<qx::GlobalID> left;
    } cases[] = {
        {"several positions nil the matches, then all nils go", {0, 2}, {kB}},
        {"one position erases just that element", {0}, {kNil, kB}},
        {"one position not holding the identifier", {2}, {kA, kNil, kB}},
        {"a position outside the list", {7}, {kA, kNil, kB}},
        {"a negative position", {-1}, {kA, kNil, kB}},
        {"no positions", {}, {kA, kNil, kB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalIDVectorAttributeData ids({kA, kNil, kB});
        ids.RemoveObjectReference(kA, c.positions);
        EXPECT_EQ(ids.GetVectorGlobalIDRef(), c.left);
    }

    GlobalIDVectorAttributeData ids({kA, kB, kA, kNil});
    ids.RemoveObjectReferences({}, {});
    EXPECT_EQ(ids.GetElementCount(), 4u);  // nothing to remove: nils stay too
    ids.RemoveObjectReferences({kA, kB}, {{0, 2}, {}});
    EXPECT_EQ(ids.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{kB}));
    ids.RemoveObjectReferences({kB}, {});  // missing position list counts as empty
    EXPECT_EQ(ids.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{kB}));
}

TEST(ListValues, IdentifierListAsWeightedList)
{
    EXPECT_TRUE(GlobalIDVectorAttributeData().GetWeightedGlobalIDVector().IsEmpty());

    const GlobalIDVectorAttributeData ids({kA, kB, kA});
    const WeightedGlobalIDVector weighted = ids.GetWeightedGlobalIDVector();
    EXPECT_EQ(weighted.GetGlobalIDs(), ids.GetVectorGlobalIDRef());
    ASSERT_EQ(weighted.GetWeights().size(), 3u);
    for (double weight : weighted.GetWeights()) {
        EXPECT_DOUBLE_EQ(weight, 1.0 / 3.0);
    }

    GlobalIDVectorAttributeData fromWeighted;
    fromWeighted.SetWeightedGlobalIDVector(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, {kB}, {0.25}));
    EXPECT_EQ(fromWeighted.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{kB}));
}

// --- identifiers read straight from a group's elements (project-file updaters)

TEST(ListXmlIdentifiers, ReadFromNamedElements)
{
    xml::Group group("Object");
    group.AddElement(std::make_unique<xml::Element>("Target", std::string(" AAAAAAAA-aaaa-aaaa-aaaa-aaaaaaaaaaaa ")));
    group.AddElement(std::make_unique<xml::Element>("Bad", std::string("not an identifier")));
    group.AddElement(xml::Element::FromValueText(
        "Targets", "[aaaaaaaa-aaaa-aaaa-aaaa-aaaaaaaaaaaa,,bbbbbbbb-bbbb-bbbb-bbbb-bbbbbbbbbbbb]",
        xml::Element::S_KindText));
    group.AddGroup("Nested");

    EXPECT_EQ(xml::GetGlobalID(group, "Target", kB, false), kA);
    EXPECT_EQ(xml::GetGlobalID(group, "Bad", kB, false), kB);
    EXPECT_EQ(xml::GetGlobalID(group, "Missing", kB, false), kB);
    EXPECT_EQ(xml::GetGlobalID(group, "Nested", kB, false), kB);  // a group is no element
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { xml::GetGlobalID(group, "Missing", kB, true); },
                                          "Unable to find element Missing in group Object"));

    std::vector<qx::GlobalID> list{kB};
    xml::GetGlobalIDList(group, "Targets", list, kNil, false);
    EXPECT_EQ(list, (std::vector<qx::GlobalID>{kB, kA, kNil, kB}));  // appended, blank item nil
    xml::GetGlobalIDList(group, "Missing", list, kNil, false);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { xml::GetGlobalIDList(group, "Missing", list, kNil, true); },
                                          "Unable to find element Missing in group Object"));
}

}  // namespace
