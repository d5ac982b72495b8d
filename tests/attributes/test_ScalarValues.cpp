#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "attributes/StringVectorAttributeData.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

qx::GlobalID MakeId(std::uint8_t seed)
{
    qx::GlobalID id;
    for (std::size_t i = 0; i < id.bytes.size(); ++i) {
        id.bytes[i] = static_cast<std::uint8_t>(seed + i);
    }
    return id;
}

// --- conversions among the scalar kinds

struct GetterCase {
    const char* name;
    std::function<std::unique_ptr<AttributeData>()> make;
    bool asBool;
    int asInt;
    double asDouble;
    std::string asString;
};

TEST(ScalarValues, GettersConvertAmongTheScalarKinds)
{
    const GetterCase cases[] = {
        // flags
        {"bool true", [] { return std::make_unique<BoolAttributeData>(true); }, true, 1, 1.0, "true"},
        {"bool false", [] { return std::make_unique<BoolAttributeData>(false); }, false, 0, 0.0, "false"},
        // integers
        {"int -3", [] { return std::make_unique<IntAttributeData>(-3); }, true, -3, -3.0, "-3"},
        {"int 0", [] { return std::make_unique<IntAttributeData>(0); }, false, 0, 0.0, "0"},
        // reals: truncation toward zero, bool within the tolerance
        {"double -2.7", [] { return std::make_unique<DoubleAttributeData>(-2.7); }, true, -2, -2.7, "-2.7"},
        {"double 0.00009", [] { return std::make_unique<DoubleAttributeData>(0.00009); }, false, 0, 0.00009, "9e-05"},
        {"double 0.00011", [] { return std::make_unique<DoubleAttributeData>(0.00011); }, true, 0, 0.00011, "0.00011"},
        {"double 1234567", [] { return std::make_unique<DoubleAttributeData>(1234567.0); }, true, 1234567, 1234567.0, "1.23457e+06"},
        // texts are parsed
        {"text 12.5", [] { return std::make_unique<StringAttributeData>("12.5"); }, true, 12, 12.5, "12.5"},
        {"text junk", [] { return std::make_unique<StringAttributeData>("junk"); }, true, 0, 0.0, "junk"},
        {"text blank", [] { return std::make_unique<StringAttributeData>("  "); }, false, 0, 0.0, "  "},
        // identifiers count as 1 when set
        {"id nil", [] { return std::make_unique<GlobalIDAttributeData>(); }, false, 0, 0.0,
         "00000000-0000-0000-0000-000000000000"},
    };
    for (const GetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<AttributeData> value = c.make();
        EXPECT_EQ(value->GetBool(), c.asBool);
        EXPECT_EQ(value->GetInt(), c.asInt);
        EXPECT_DOUBLE_EQ(value->GetDouble(), c.asDouble);
        EXPECT_EQ(value->GetString(), c.asString);
        EXPECT_EQ(value->GetDisplayString(), c.asString);
    }
}

TEST(ScalarValues, SettersConvertIntoTheKind)
{
    BoolAttributeData flag;
    flag.SetDouble(0.0001);
    EXPECT_FALSE(flag.GetBool());
    flag.SetDouble(0.00011);
    EXPECT_TRUE(flag.GetBool());
    flag.SetDouble(-0.5);
    EXPECT_TRUE(flag.GetBool());
    flag.SetInt(0);
    EXPECT_FALSE(flag.GetBool());
    flag.SetInt(-7);
    EXPECT_TRUE(flag.GetBool());

    IntAttributeData integer;
    integer.SetDouble(-2.9);
    EXPECT_EQ(integer.GetInt(), -2);
    integer.SetBool(true);
    EXPECT_EQ(integer.GetInt(), 1);

    DoubleAttributeData real;
    real.SetInt(4);
    EXPECT_EQ(real.GetDouble(), 4.0);
    real.SetBool(true);
    EXPECT_EQ(real.GetDouble(), 1.0);

    StringAttributeData text;
    text.SetBool(true);
    EXPECT_EQ(text.GetString(), "1");
    text.SetInt(-12);
    EXPECT_EQ(text.GetString(), "-12");
    text.SetDouble(1.0 / 3.0);
    EXPECT_EQ(text.GetString(), "0.333333");

    // Kinds ignore setters of types they do not hold.
    GlobalIDAttributeData id(MakeId(1));
    id.SetInt(0);
    id.SetString("not an identifier");
    EXPECT_EQ(id.GetGlobalID(), qx::GlobalID::Nil());  // SetString parses: unreadable gives nil
    id.SetGlobalID(MakeId(1));
    id.SetBool(false);
    id.SetDouble(0.0);
    EXPECT_EQ(id.GetGlobalID(), MakeId(1));
    integer.SetGlobalID(MakeId(1));
    EXPECT_EQ(integer.GetInt(), 1);
}

TEST(ScalarValues, OutOfRangeRealsClampWhenTruncatedToInt)
{
    IntAttributeData integer;
    integer.SetDouble(1e20);
    EXPECT_EQ(integer.GetInt(), std::numeric_limits<int>::max());
    integer.SetDouble(-1e20);
    EXPECT_EQ(integer.GetInt(), std::numeric_limits<int>::min());
    integer.SetDouble(std::nan(""));
    EXPECT_EQ(integer.GetInt(), 0);
    EXPECT_EQ(DoubleAttributeData(std::numeric_limits<double>::infinity()).GetInt(),
              std::numeric_limits<int>::max());
}

TEST(ScalarValues, TextsReadAsFlags)
{
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"off", false}, {"0", false}, {"FALSE", false}, {"  ", false}, {"", false},
        {"no", true},   {"yes", true}, {"1", true},      {"0.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringAttributeData(c.text).GetBool(), c.expected);
        BoolAttributeData flag(!c.expected);
        flag.SetString(c.text);
        EXPECT_EQ(flag.GetBool(), c.expected);
    }
}

// --- comparison

TEST(ScalarValues, EqualityNeedsTheSameDataType)
{
    EXPECT_TRUE(DoubleAttributeData(1.0).IsEqual(DoubleAttributeData(1.00009)));
    EXPECT_FALSE(DoubleAttributeData(1.0).IsEqual(DoubleAttributeData(1.00011)));
    EXPECT_TRUE(DoubleAttributeData(0.00005).IsEqual(DoubleAttributeData(0.0)));
    EXPECT_TRUE(DoubleAttributeData(1.00001).IsEqual(DoubleAttributeData(1.00005)));
    EXPECT_FALSE(DoubleAttributeData(0.0).IsEqual(DoubleAttributeData(0.0001)));  // the bound is not below it
    // A held NaN equals nothing, so an attribute holding one still takes new values.
    EXPECT_FALSE(DoubleAttributeData(std::nan("")).IsEqual(DoubleAttributeData(std::nan(""))));
    EXPECT_FALSE(DoubleVectorAttributeData({0.0}).IsEqual(DoubleVectorAttributeData({0.0001})));

    EXPECT_FALSE(IntAttributeData(1).IsEqual(BoolAttributeData(true)));
    EXPECT_FALSE(IntAttributeData(3).IsEqual(DoubleAttributeData(3.0)));
    EXPECT_FALSE(StringAttributeData("3").IsEqual(IntAttributeData(3)));
    EXPECT_TRUE(StringAttributeData("a").IsEqual(StringAttributeData("a")));
    EXPECT_FALSE(StringAttributeData("a").IsEqual(StringAttributeData("a ")));
    EXPECT_TRUE(GlobalIDAttributeData(MakeId(3)).IsEqual(GlobalIDAttributeData(MakeId(3))));
    EXPECT_FALSE(GlobalIDAttributeData(MakeId(3)).IsEqual(GlobalIDAttributeData(MakeId(4))));
}

TEST(ScalarValues, EmptinessAndCounts)
{
    EXPECT_FALSE(IntAttributeData(0).IsEmpty());
    EXPECT_FALSE(BoolAttributeData(false).IsEmpty());
    EXPECT_TRUE(StringAttributeData("").IsEmpty());
    EXPECT_EQ(StringAttributeData("").GetElementCount(), 0u);
    EXPECT_EQ(StringAttributeData("x").GetElementCount(), 1u);
    EXPECT_TRUE(GlobalIDAttributeData().IsEmpty());
    EXPECT_FALSE(GlobalIDAttributeData(MakeId(1)).IsEmpty());
    EXPECT_TRUE(IntAttributeData(0).IsSingleElement());
    EXPECT_FALSE(IntAttributeData(0).IsList());
}

TEST(ScalarValues, CloneAndCopyAreIndependent)
{
    StringAttributeData text("before");
    const std::unique_ptr<AttributeData> clone = text.Clone();
    text.SetString("after");
    EXPECT_EQ(clone->GetString(), "before");
    EXPECT_EQ(clone->GetDataType(), AttributeData::DataTypeString);

    IntAttributeData integer;
    integer.Copy(StringAttributeData(" 17 "));
    EXPECT_EQ(integer.GetInt(), 17);
    StringAttributeData fromId;
    fromId.Copy(GlobalIDAttributeData(MakeId(0x10)));
    EXPECT_EQ(fromId.GetString(), "10111213-1415-1617-1819-1a1b1c1d1e1f");
    BoolAttributeData fromDouble;
    fromDouble.Copy(DoubleAttributeData(0.5));
    EXPECT_TRUE(fromDouble.GetBool());
}

TEST(ScalarValues, SingleElementsOfferOneElementListViews)
{
    const IntAttributeData integer(5);
    std::vector<int> ints{1};
    integer.GetVectorInt(ints);
    EXPECT_EQ(ints, (std::vector<int>{1, 5}));
    EXPECT_EQ(integer.GetVectorDoubleCopy(), (std::vector<double>{5.0}));
    EXPECT_EQ(integer.GetVectorStringCopy(), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(integer.GetVectorIntRef().empty());  // no list of its own

    EXPECT_TRUE(GlobalIDAttributeData().GetVectorGlobalIDCopy().empty());
    EXPECT_EQ(GlobalIDAttributeData(MakeId(2)).GetVectorGlobalIDCopy(), (std::vector<qx::GlobalID>{MakeId(2)}));
}

// --- identifiers as object references

TEST(ScalarValues, IdentifierReportsAndDropsItsReference)
{
    GlobalIDAttributeData id(MakeId(1));
    EXPECT_TRUE(id.HoldsObjectReferences());
    std::vector<AttributeObjectReference> references;
    id.GetObjectReferences(references);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].id, MakeId(1));
    EXPECT_EQ(references[0].index, -1);

    id.RemoveObjectReference(MakeId(2), {});
    EXPECT_EQ(id.GetGlobalID(), MakeId(1));
    id.RemoveObjectReference(MakeId(1), {});
    EXPECT_TRUE(id.IsEmpty());
    references.clear();
    id.GetObjectReferences(references);
    EXPECT_TRUE(references.empty());

    id.SetGlobalID(MakeId(5));
    id.RemoveObjectReferences({MakeId(4), MakeId(5)}, {{}, {}});
    EXPECT_TRUE(id.IsEmpty());
    EXPECT_FALSE(IntAttributeData(1).HoldsObjectReferences());
}

TEST(ScalarValues, IdentifierTextIsCanonical)
{
    GlobalIDAttributeData id;
    id.SetString(" {00112233-4455-6677-8899-AABBCCDDEEFF} ");
    EXPECT_EQ(id.GetString(), "00112233-4455-6677-8899-aabbccddeeff");
    id.SetString("");
    EXPECT_TRUE(id.IsEmpty());
}

// --- XML

struct XmlCase {
    const char* name;
    std::function<std::unique_ptr<AttributeData>()> make;
    const char* valueText;
    int typeCode;
};

TEST(ScalarValues, XmlWritesValueTextAndTypeCodeAndReadsBack)
{
    const XmlCase cases[] = {
        {"bool", [] { return std::make_unique<BoolAttributeData>(true); }, "1", 0},
        {"int", [] { return std::make_unique<IntAttributeData>(-42); }, "-42", 1},
        {"double", [] { return std::make_unique<DoubleAttributeData>(0.5); }, "0.500000", 2},
        {"tiny negative double", [] { return std::make_unique<DoubleAttributeData>(-0.0000001); }, "0.000000", 2},
        {"text", [] { return std::make_unique<StringAttributeData>("a <b> & \"c\""); }, "a <b> & \"c\"", 3},
        {"negative zero text", [] { return std::make_unique<StringAttributeData>("-0"); }, "-0", 3},
        {"identifier", [] { return std::make_unique<GlobalIDAttributeData>(MakeId(0xa0)); },
         "a0a1a2a3-a4a5-a6a7-a8a9-aaabacadaeaf", 3},
    };
    for (const XmlCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<AttributeData> value = c.make();
        xml::Group group("Attribute");
        ASSERT_TRUE(value->WriteToXml(&group, "Data"));
        const xml::Element* element = group.GetElement("Data", true);
        EXPECT_EQ(element->GetValue(), c.valueText);
        EXPECT_EQ(element->GetType(), c.typeCode);

        // A second write replaces the child rather than failing.
        ASSERT_TRUE(value->WriteToXml(&group, "Data"));

        const std::unique_ptr<AttributeData> back = c.make();
        back->SetString("");  // start from something else where the kind allows
        ASSERT_TRUE(back->ReadFromXml(&group, "Data"));
        EXPECT_TRUE(back->IsEqual(*value));
    }
}

TEST(ScalarValues, XmlTextIsTrimmedOnReading)
{
    xml::Group group("Attribute");
    group.AddElement(xml::Element::FromValueText("Data", "  x  ", xml::Element::S_KindText));
    StringAttributeData text;
    ASSERT_TRUE(text.ReadFromXml(&group, "Data"));
    EXPECT_EQ(text.GetString(), "x");
}

TEST(ScalarValues, XmlReadingFailsOnlyWithoutTheChild)
{
    xml::Group group("Attribute");
    group.AddGroup("Nested");
    const std::function<std::unique_ptr<AttributeData>()> kinds[] = {
        [] { return std::make_unique<BoolAttributeData>(true); },
        [] { return std::make_unique<IntAttributeData>(9); },
        [] { return std::make_unique<DoubleAttributeData>(9.5); },
        [] { return std::make_unique<StringAttributeData>("keep"); },
        [] { return std::make_unique<GlobalIDAttributeData>(MakeId(9)); },
    };
    for (const auto& make : kinds) {
        const std::unique_ptr<AttributeData> value = make();
        SCOPED_TRACE(value->GetDataType());
        const std::unique_ptr<AttributeData> original = value->Clone();
        EXPECT_FALSE(value->ReadFromXml(nullptr, "Data"));
        EXPECT_FALSE(value->ReadFromXml(&group, ""));
        EXPECT_FALSE(value->ReadFromXml(&group, "Missing"));
        EXPECT_TRUE(value->IsEqual(*original));  // failures leave the value
        EXPECT_FALSE(value->WriteToXml(nullptr, "Data"));
        EXPECT_FALSE(value->WriteToXml(&group, ""));

        // A child group of that name reads as the kind's default.
        EXPECT_TRUE(value->ReadFromXml(&group, "Nested"));
        EXPECT_FALSE(value->GetBool());
        EXPECT_EQ(value->GetInt(), 0);
    }
}

// Every scalar and list kind through the text of a saved document: catches
// escaping, the written "t" codes and anything the in-memory group hides.
TEST(ScalarValues, EveryKindSurvivesADocumentsText)
{
    std::vector<std::unique_ptr<AttributeData>> values;
    values.push_back(std::make_unique<BoolAttributeData>(true));
    values.push_back(std::make_unique<BoolAttributeData>(false));
    values.push_back(std::make_unique<IntAttributeData>(std::numeric_limits<int>::min()));
    values.push_back(std::make_unique<DoubleAttributeData>(-1234.56789));
    values.push_back(std::make_unique<DoubleAttributeData>(-0.0000001));
    values.push_back(std::make_unique<StringAttributeData>("<a & \"b\" 'c'>"));
    values.push_back(std::make_unique<StringAttributeData>("-0"));
    values.push_back(std::make_unique<GlobalIDAttributeData>(MakeId(0x3c)));
    values.push_back(std::make_unique<GlobalIDAttributeData>());
    values.push_back(std::make_unique<IntVectorAttributeData>(std::vector<int>{-1, 0, 7}));
    values.push_back(std::make_unique<DoubleVectorAttributeData>(std::vector<double>{0.5, -2.25}));
    values.push_back(std::make_unique<StringVectorAttributeData>(std::vector<std::string>{"a<b", "c,d", ""}));
    values.push_back(std::make_unique<GlobalIDVectorAttributeData>(std::vector<qx::GlobalID>{MakeId(1), {}}));

    std::string saved;
    {
        xml::Document document;
        xml::Group* root = document.CreateRoot("Attributes");
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(values[i]->WriteToXml(root, "Value" + std::to_string(i)));
        }
        ASSERT_TRUE(document.SaveToBuffer(saved, true));
    }
    EXPECT_NE(saved.find("t=\"2\""), std::string::npos) << saved;

    xml::Document loaded;
    ASSERT_TRUE(loaded.LoadFromBuffer(saved, true)) << saved;
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i]->GetString());
        const std::unique_ptr<AttributeData> back = values[i]->Clone();
        back->SetString("[9]");  // something else, where the kind can hold it
        ASSERT_TRUE(back->ReadFromXml(loaded.GetRoot(), "Value" + std::to_string(i)));
        EXPECT_TRUE(back->IsEqual(*values[i]));
        if (values[i]->GetDataType() != AttributeData::DataTypeDouble) {  // six decimals round reals
            EXPECT_EQ(back->GetString(), values[i]->GetString());
        }
    }
}

}  // namespace
