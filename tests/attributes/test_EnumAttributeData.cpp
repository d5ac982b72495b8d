#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AttributeImpl.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GenericEnumAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "core/EnumNameTable.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

// Test enumerations, bound the way real ones are: a name-table function found
// by argument-dependent lookup in the enumeration's namespace.
namespace enum_test {

// No default set: unlisted numbers read "<unknown>" / "Undefined", unknown
// identifiers read -1.
enum class Gait : int { Walk = 0, Run = 1, Crawl = 5 };

const EnumNameTable& GetEnumNameTable(Gait)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "GaitWalk", "Walk");
        t.AddEntry(1, "GaitRun", "Run");
        t.AddEntry(5, "GaitCrawl", "Crawl");
        t.SetContext("ctxTestGait");
        return t;
    }();
    return table;
}

// A plain enumeration nested in a struct, as most model enumerations are,
// with a default entry (value 2) set after the entries.
struct PaceEnums {
    enum Pace { PaceSlow = 1, PaceNormal = 2, PaceFast = 3 };
};

const EnumNameTable& GetEnumNameTable(PaceEnums::Pace)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(1, "PaceSlow", "Slow");
        t.AddEntry(2, "PaceNormal", "Normal");
        t.AddEntry(3, "PaceFast", "Fast");
        t.SetDefaultValue(2);
        return t;
    }();
    return table;
}

// Shares "GaitRun" with Gait under another number; labels are empty.
enum class Stride : int { Long = 7, Short = 8 };

const EnumNameTable& GetEnumNameTable(Stride)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(7, "GaitRun", "");
        t.AddEntry(8, "StrideShort", "");
        return t;
    }();
    return table;
}

}  // namespace enum_test

namespace {

using enum_test::Gait;
using enum_test::PaceEnums;
using enum_test::Stride;
using GaitData = EnumAttributeData<Gait>;
using PaceData = EnumAttributeData<PaceEnums::Pace>;
using StrideData = EnumAttributeData<Stride>;

using MakeValue = std::function<std::unique_ptr<AttributeData>()>;

MakeValue Gaits(int n)
{
    return [n] { return std::make_unique<GaitData>(n); };
}
MakeValue Paces(int n)
{
    return [n] { return std::make_unique<PaceData>(n); };
}
MakeValue Strides(int n)
{
    return [n] { return std::make_unique<StrideData>(n); };
}
MakeValue Generic(std::string name, int n)
{
    return [name, n] { return std::make_unique<GenericEnumAttributeData>(name, n); };
}
MakeValue Int(int n)
{
    return [n] { return std::make_unique<IntAttributeData>(n); };
}

// What a stored value group holds.
struct StoredEnum {
    const char* enumString;  // null: no "EnumString"
    const char* enumValue;   // null: no "EnumValue"
};

xml::Group MakeGroup(const std::string& tag, StoredEnum stored)
{
    xml::Group parent("Attr");
    xml::Group* child = parent.AddGroup(tag);
    if (stored.enumString != nullptr) {
        child->AddElement(std::make_unique<xml::Element>("EnumString", std::string(stored.enumString)));
    }
    if (stored.enumValue != nullptr) {
        child->AddElement(xml::Element::FromValueText("EnumValue", stored.enumValue, xml::Element::S_KindInt));
    }
    return parent;
}

// --- texts

TEST(EnumAttributeData, TextsComeFromTheEnumerationsTable)
{
    struct Case {
        const char* name;
        MakeValue make;
        const char* identifier;
        const char* display;
    };
    const Case cases[] = {
        // listed values
        {"gait run", Gaits(1), "GaitRun", "Run"},
        {"pace slow", Paces(1), "PaceSlow", "Slow"},
        // unlisted: the table's defaults, plain or from the default entry
        {"gait 42", Gaits(42), "<unknown>", "Undefined"},
        {"gait -1", Gaits(-1), "<unknown>", "Undefined"},
        {"pace 42", Paces(42), "PaceNormal", "Normal"},
        // an empty label shows the identifier
        {"stride short", Strides(8), "StrideShort", "StrideShort"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<AttributeData> value = c.make();
        EXPECT_EQ(value->GetDataType(), AttributeDataEnums::DataTypeEnum) << c.name;
        EXPECT_EQ(value->GetString(), c.identifier) << c.name;
        EXPECT_EQ(value->GetDisplayString(), c.display) << c.name;
        // The one-element text list is the identifier too.
        EXPECT_EQ(value->GetVectorStringCopy(), std::vector<std::string>{c.identifier}) << c.name;
        // No number is invalid or empty, listed or not.
        EXPECT_TRUE(value->IsValid()) << c.name;
        EXPECT_FALSE(value->IsEmpty()) << c.name;
    }
}

TEST(EnumAttributeData, SetStringTakesOnlyAnExactIdentifier)
{
    struct Case {
        const char* text;
        int gait;  // table without default
        int pace;  // table with default 2
    };
    const Case cases[] = {
        {"GaitCrawl", 5, 2},
        {"PaceFast", -1, 3},
        // no case folding, no trimming
        {"gaitcrawl", -1, 2},
        {" GaitCrawl", -1, 2},
        {"PaceFast ", -1, 2},
        {"", -1, 2},
    };
    for (const Case& c : cases) {
        GaitData gait(Gait::Run);
        PaceData pace(PaceEnums::PaceSlow);
        gait.SetString(c.text);
        pace.SetString(c.text);
        EXPECT_EQ(gait.GetInt(), c.gait) << '"' << c.text << '"';
        EXPECT_EQ(pace.GetInt(), c.pace) << '"' << c.text << '"';
    }
}

TEST(EnumAttributeData, NumericSettersStoreAnyNumberUnchecked)
{
    GaitData gait(Gait::Walk);
    gait.SetInt(42);
    EXPECT_EQ(gait.GetInt(), 42);
    EXPECT_EQ(gait.GetString(), "<unknown>");
    gait.SetDouble(-4.9);
    EXPECT_EQ(gait.GetInt(), -4);
    gait.SetBool(true);
    EXPECT_EQ(gait.GetInt(), 1);
    EXPECT_EQ(gait.GetString(), "GaitRun");
    EXPECT_TRUE(gait.GetBool());
    EXPECT_DOUBLE_EQ(gait.GetDouble(), 1.0);
}

// --- comparison, cloning and copying go by identifier

TEST(EnumAttributeData, IsEqualComparesIdentifiersNotNumbers)
{
    struct Case {
        const char* name;
        MakeValue a;
        MakeValue b;
        bool equal;
    };
    const Case cases[] = {
        {"same listed value", Gaits(5), Gaits(5), true},
        {"different listed values", Gaits(0), Gaits(1), false},
        // unlisted numbers all read "<unknown>"
        {"two unlisted numbers", Gaits(42), Gaits(43), true},
        {"unlisted in two enumerations", Gaits(42), Strides(99), true},
        // with a default entry an unlisted number reads as that entry
        {"unlisted equals the default", Paces(42), Paces(2), true},
        {"unlisted is not another entry", Paces(42), Paces(3), false},
        // different enumerations, different numbers, one identifier
        {"coinciding identifiers", Gaits(1), Strides(7), true},
        {"same number other identifier", Gaits(7), Strides(7), false},
        // other kinds of data type 5 compare by text too; integers never equal
        {"generic of the same name", Gaits(1), Generic("GaitRun", 99), true},
        {"generic of another name", Gaits(1), Generic("GaitWalk", 1), false},
        {"integer of the same number", Gaits(1), Int(1), false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<AttributeData> a = c.a();
        const std::unique_ptr<AttributeData> b = c.b();
        EXPECT_EQ(a->IsEqual(*b), c.equal) << c.name;
        EXPECT_EQ(b->IsEqual(*a), c.equal) << c.name << " (reversed)";
    }
}

TEST(EnumAttributeData, CloneKeepsTheClassAndTheNumber)
{
    const StrideData stride(42);
    const std::unique_ptr<AttributeData> clone = stride.Clone();
    ASSERT_NE(dynamic_cast<StrideData*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetInt(), 42) << "an unlisted number survives cloning";
    EXPECT_TRUE(clone->IsEqual(stride));
}

TEST(EnumAttributeData, CopyCarriesTheIdentifier)
{
    struct Case {
        const char* name;
        MakeValue source;
        int gait;  // table without default
        int pace;  // table with default 2
    };
    const Case cases[] = {
        {"same enumeration", Gaits(5), 5, 2},
        // by identifier: "GaitRun" is 7 in Stride, 1 in Gait
        {"other enumeration, shared identifier", Strides(7), 1, 2},
        {"other enumeration, identifier not here", Strides(8), -1, 2},
        {"other enumeration, listed", Paces(3), -1, 3},
        {"generic value's name", Generic("PaceSlow", 50), -1, 1},
        {"unnamed generic reads [,5]", Generic("", 5), -1, 2},
        // an integer's text "1" is no identifier
        {"integer 1", Int(1), -1, 2},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<AttributeData> source = c.source();
        GaitData gait(Gait::Crawl);
        PaceData pace(PaceEnums::PaceFast);
        gait.Copy(*source);
        pace.Copy(*source);
        EXPECT_EQ(gait.GetInt(), c.gait) << c.name;
        EXPECT_EQ(pace.GetInt(), c.pace) << c.name;
    }
}

// --- XML

TEST(EnumAttributeData, WriteToXmlStoresIdentifierAndNumber)
{
    struct Case {
        const char* name;
        MakeValue make;
        const char* enumString;
        const char* enumValue;
    };
    const Case cases[] = {
        {"listed", Gaits(5), "GaitCrawl", "5"},
        {"unlisted without default", Gaits(42), "<unknown>", "42"},
        {"unlisted with default", Paces(-7), "PaceNormal", "-7"},
    };
    for (const Case& c : cases) {
        xml::Group parent("Attr");
        ASSERT_TRUE(c.make()->WriteToXml(&parent, "Data")) << c.name;
        const xml::Group* data = parent.GetGroup("Data", false);
        ASSERT_NE(data, nullptr) << c.name;
        const xml::Element* name = data->GetElement("EnumString", false);
        const xml::Element* number = data->GetElement("EnumValue", false);
        ASSERT_NE(name, nullptr) << c.name;
        ASSERT_NE(number, nullptr) << c.name;
        EXPECT_EQ(name->GetValue(), c.enumString) << c.name;
        EXPECT_EQ(name->GetType(), xml::Element::S_KindText) << c.name;
        EXPECT_EQ(number->GetValue(), c.enumValue) << c.name;
        EXPECT_EQ(number->GetType(), xml::Element::S_KindInt) << c.name;
    }
}

TEST(EnumAttributeData, WriteToXmlRefusesNoGroupAndReplacesAnEarlierChild)
{
    GaitData gait(Gait::Run);
    EXPECT_FALSE(gait.WriteToXml(nullptr, "Data"));
    xml::Group parent("Attr");
    EXPECT_FALSE(gait.WriteToXml(&parent, ""));
    EXPECT_FALSE(parent.HasNode(""));

    parent.AddElement(std::make_unique<xml::Element>("Data", 3));  // an element of that name
    ASSERT_TRUE(gait.WriteToXml(&parent, "Data"));
    ASSERT_TRUE(GaitData(Gait::Crawl).WriteToXml(&parent, "Data"));
    std::vector<const xml::Node*> children;
    parent.GetNodes(children);
    EXPECT_EQ(children.size(), 1u);
    GaitData read;
    ASSERT_TRUE(read.ReadFromXml(&parent, "Data"));
    EXPECT_EQ(read.GetInt(), 5) << "the second write wins";
}

TEST(EnumAttributeData, ReadFromXmlPrefersAKnownIdentifierThenTheNumber)
{
    struct Case {
        const char* name;
        StoredEnum stored;
        int gait;  // table without default
        int pace;  // table with default 2, which the fallback ignores
    };
    const Case cases[] = {
        // a known identifier decides, whatever the number says
        {"identifier and its number", {"GaitCrawl", "5"}, 5, 5},
        {"identifier and a contradicting number", {"GaitCrawl", "1"}, 5, 1},
        {"identifier without number", {"GaitCrawl", nullptr}, 5, -1},
        {"identifier with surrounding blanks", {"  GaitCrawl ", "9"}, 5, 9},
        {"other table's identifier", {"PaceFast", "1"}, 1, 3},
        // otherwise the number as it stands, listed or not
        {"unknown identifier", {"GaitHop", "7"}, 7, 7},
        {"written for an unlisted number", {"<unknown>", "42"}, 42, 42},
        {"other case", {"gaitcrawl", "7"}, 7, 7},
        {"blank identifier", {"   ", "3"}, 3, 3},
        {"no identifier", {nullptr, "1"}, 1, 1},
        // the number's leading integer; -1 when there is none or it overflows
        {"trailing junk", {"GaitHop", "12abc"}, 12, 12},
        {"padded number", {"GaitHop", " 4 "}, 4, 4},
        {"no number", {"GaitHop", "abc"}, -1, -1},
        {"out of range", {"GaitHop", "99999999999"}, -1, -1},
        {"neither element", {nullptr, nullptr}, -1, -1},
    };
    for (const Case& c : cases) {
        const xml::Group parent = MakeGroup("Data", c.stored);
        GaitData gait(Gait::Run);
        PaceData pace(PaceEnums::PaceSlow);
        EXPECT_TRUE(gait.ReadFromXml(&parent, "Data")) << c.name;
        EXPECT_TRUE(pace.ReadFromXml(&parent, "Data")) << c.name;
        EXPECT_EQ(gait.GetInt(), c.gait) << c.name;
        EXPECT_EQ(pace.GetInt(), c.pace) << c.name;
    }
}

TEST(EnumAttributeData, ReadFromXmlWithoutAChildGroupKeepsTheValue)
{
    xml::Group parent("Attr");
    parent.AddElement(std::make_unique<xml::Element>("Data", std::string("GaitCrawl")));
    GaitData gait(Gait::Run);
    EXPECT_FALSE(gait.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(gait.ReadFromXml(&parent, "Missing"));
    EXPECT_FALSE(gait.ReadFromXml(&parent, "Data")) << "an element is no value group";
    EXPECT_FALSE(gait.ReadFromXml(&parent, ""));
    EXPECT_EQ(gait.GetInt(), 1);
}

TEST(EnumAttributeData, XmlRoundTrip)
{
    struct Case {
        const char* name;
        MakeValue make;
        int readBack;
    };
    const Case cases[] = {
        {"listed", Gaits(5), 5},
        // "<unknown>" is no identifier, so the number comes back
        {"unlisted without default", Gaits(42), 42},
        // the default entry's identifier is written, so the default comes back
        {"unlisted with default", Paces(42), 2},
        {"listed with default", Paces(3), 3},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<AttributeData> written = c.make();
        xml::Group parent("Attr");
        ASSERT_TRUE(written->WriteToXml(&parent, "Data")) << c.name;
        const std::unique_ptr<AttributeData> read = written->Clone();
        read->SetInt(0);
        ASSERT_TRUE(read->ReadFromXml(&parent, "Data")) << c.name;
        EXPECT_EQ(read->GetInt(), c.readBack) << c.name;
        EXPECT_TRUE(read->IsEqual(*written)) << c.name;
    }
}

// An enumerated attribute as a project file holds it: the attribute's group
// with "Type" "DataTypeEnum" and the value under "Data", through a document's
// text and back.
struct GaitAttr : AttributeImpl<GaitAttr, GaitData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapHistogramBinStyle");
        return S_statics;
    }
};

TEST(EnumAttributeData, AttributeRoundTripThroughDocumentText)
{
    const GaitAttr written{GaitData(Gait::Crawl)};
    xml::Document out;
    xml::Group* root = out.CreateRoot("Root");
    ASSERT_TRUE(written.WriteXml(root->AddGroup(written.GetKey())));
    std::string text;
    ASSERT_TRUE(out.SaveToBuffer(text, false));
    EXPECT_NE(text.find("DataTypeEnum"), std::string::npos) << text;
    EXPECT_NE(text.find("GaitCrawl"), std::string::npos) << text;

    xml::Document in;
    ASSERT_TRUE(in.LoadFromBuffer(text, false)) << text;
    GaitAttr read{GaitData(Gait::Walk)};
    ASSERT_TRUE(read.ReadXml(in.GetRoot()->GetGroup(written.GetKey(), false)));
    EXPECT_EQ(read.GetInt(), 5);

    // A value stored as another data type is refused; the value stays.
    xml::Group asInt(written.GetKey());
    asInt.AddElement(std::make_unique<xml::Element>("Type", std::string("DataTypeInt")));
    asInt.AddElement(std::make_unique<xml::Element>("Data", 1));
    EXPECT_FALSE(read.ReadXml(&asInt));
    EXPECT_EQ(read.GetInt(), 5);
}

// --- the generic kind

TEST(GenericEnumAttributeData, TextIsTheNameOrTheBracketedPair)
{
    EXPECT_EQ(GenericEnumAttributeData().GetString(), "[,0]");
    EXPECT_EQ(GenericEnumAttributeData("Walk", 2).GetString(), "Walk");
    EXPECT_EQ(GenericEnumAttributeData("", -3).GetString(), "[,-3]");
    EXPECT_EQ(GenericEnumAttributeData("Walk", 2).GetDisplayString(), "Walk");

    GenericEnumAttributeData value("Walk", 2);
    value.SetString("[Run,4]");  // taken as a name, not parsed
    EXPECT_EQ(value.GetString(), "[Run,4]");
    EXPECT_EQ(value.GetInt(), 2);
    value.SetDouble(-4.9);
    EXPECT_EQ(value.GetInt(), -4);
    EXPECT_EQ(value.GetString(), "[Run,4]") << "numbers leave the name";
    value.SetBool(false);
    EXPECT_EQ(value.GetInt(), 0);
    EXPECT_FALSE(value.GetBool());
    EXPECT_EQ(value.GetDataType(), AttributeDataEnums::DataTypeEnum);
    EXPECT_TRUE(value.IsValid());
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_EQ(value.GetElementCount(), 1u);
}

TEST(GenericEnumAttributeData, IsEqualComparesTexts)
{
    struct Case {
        const char* name;
        MakeValue a;
        MakeValue b;
        bool equal;
    };
    const Case cases[] = {
        {"same name, other numbers", Generic("Walk", 1), Generic("Walk", 2), true},
        {"other names, same number", Generic("Walk", 1), Generic("Run", 1), false},
        {"unnamed, same number", Generic("", 3), Generic("", 3), true},
        {"unnamed, other numbers", Generic("", 3), Generic("", 4), false},
        {"named as the unnamed one's text", Generic("", 3), Generic("[,3]", 9), true},
        {"integer", Generic("1", 1), Int(1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a()->IsEqual(*c.b()), c.equal) << c.name;
    }
}

TEST(GenericEnumAttributeData, CopyTakesNumberThenText)
{
    struct Case {
        const char* name;
        MakeValue source;
        const char* identifier;
        int number;
    };
    const Case cases[] = {
        {"integer 7", Int(7), "7", 7},
        {"named generic", Generic("Walk", 2), "Walk", 2},
        {"unnamed generic", Generic("", 3), "[,3]", 3},
        {"listed enumerated value", Gaits(5), "GaitCrawl", 5},
        {"unlisted enumerated value", Gaits(42), "<unknown>", 42},
    };
    for (const Case& c : cases) {
        GenericEnumAttributeData value("Old", 100);
        value.Copy(*c.source());
        EXPECT_EQ(value.GetElement().first, c.identifier) << c.name;
        EXPECT_EQ(value.GetInt(), c.number) << c.name;
        EXPECT_TRUE(value.Clone()->IsEqual(value)) << c.name;
    }
}

TEST(GenericEnumAttributeData, XmlRoundTripAndReading)
{
    // Walk/2 and the unnamed [,3], which comes back named by its text.
    for (const GenericEnumAttributeData& written :
         {GenericEnumAttributeData("Walk", 2), GenericEnumAttributeData("", 3)}) {
        xml::Group parent("Attr");
        ASSERT_TRUE(written.WriteToXml(&parent, "Data"));
        GenericEnumAttributeData read;
        ASSERT_TRUE(read.ReadFromXml(&parent, "Data"));
        EXPECT_EQ(read.GetElement().first, written.GetString());
        EXPECT_EQ(read.GetInt(), written.GetInt());
        EXPECT_TRUE(read.IsEqual(written));
    }

    struct Case {
        const char* name;
        StoredEnum stored;
        const char* identifier;
        int number;
    };
    const Case cases[] = {
        {"both, trimmed", {" Walk ", "2"}, "Walk", 2},
        {"no number", {"Walk", nullptr}, "Walk", -1},
        {"unreadable number", {"Walk", "x"}, "Walk", -1},
        {"no name", {nullptr, "4"}, "", 4},
    };
    for (const Case& c : cases) {
        const xml::Group parent = MakeGroup("Data", c.stored);
        GenericEnumAttributeData read("Old", 100);
        ASSERT_TRUE(read.ReadFromXml(&parent, "Data")) << c.name;
        EXPECT_EQ(read.GetElement().first, c.identifier) << c.name;
        EXPECT_EQ(read.GetInt(), c.number) << c.name;
    }

    GenericEnumAttributeData kept("Old", 100);
    xml::Group parent("Attr");
    parent.AddElement(std::make_unique<xml::Element>("Data", 3));
    EXPECT_FALSE(kept.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(kept.ReadFromXml(&parent, "Data"));
    EXPECT_FALSE(kept.ReadFromXml(&parent, "Missing"));
    EXPECT_FALSE(kept.WriteToXml(nullptr, "Data"));
    EXPECT_FALSE(kept.WriteToXml(&parent, ""));
    EXPECT_EQ(kept.GetString(), "Old");
    EXPECT_EQ(kept.GetInt(), 100);
}

TEST(GenericEnumAttributeData, ReadsAndIsReadByTheEnumeratedKind)
{
    // Enumerated -> generic: the identifier and number as written.
    xml::Group fromEnum("Attr");
    ASSERT_TRUE(GaitData(Gait::Crawl).WriteToXml(&fromEnum, "Data"));
    GenericEnumAttributeData generic;
    ASSERT_TRUE(generic.ReadFromXml(&fromEnum, "Data"));
    EXPECT_EQ(generic.GetString(), "GaitCrawl");
    EXPECT_EQ(generic.GetInt(), 5);

    // Generic -> enumerated: the name decides when the table lists it ...
    xml::Group fromGeneric("Attr");
    ASSERT_TRUE(GenericEnumAttributeData("GaitRun", 40).WriteToXml(&fromGeneric, "Data"));
    GaitData gait;
    ASSERT_TRUE(gait.ReadFromXml(&fromGeneric, "Data"));
    EXPECT_EQ(gait.GetInt(), 1);
    // ... else the number, as for any unknown identifier.
    ASSERT_TRUE(GenericEnumAttributeData("", 5).WriteToXml(&fromGeneric, "Data"));
    ASSERT_TRUE(gait.ReadFromXml(&fromGeneric, "Data"));
    EXPECT_EQ(gait.GetInt(), 5);
}

// The convertible layer's own forms of the pair, reached by naming the layer.
using PairLayer = SingleConvertableElementAttributeData<GenericEnumElement>;

TEST(GenericEnumAttributeData, PairLayerParsesBracketedPairs)
{
    struct Case {
        const char* text;
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"[Run,4]", "Run", 4},
        {"[ Run , 4.9 ]", "Run", 4},
        {"[Run,-4.9]", "Run", -4},
        {"  [,3]  ", "", 3},
        {"Run,2", "Run", 2},
        {"[Run,x]", "Run", 0},
        // anything but two items is the default pair
        {"Run", "", 0},
        {"[a,b,c]", "", 0},
        {"", "", 0},
        {"   ", "", 0},
    };
    for (const Case& c : cases) {
        GenericEnumAttributeData value("Old", 100);
        value.PairLayer::SetString(c.text);
        EXPECT_EQ(value.GetElement().first, c.name) << '"' << c.text << '"';
        EXPECT_EQ(value.GetInt(), c.number) << '"' << c.text << '"';
    }
    EXPECT_EQ(GenericEnumAttributeData("Walk", 2).PairLayer::GetString(), "[Walk,2]");
}

TEST(GenericEnumAttributeData, PairLayerXmlIsOneUntypedElement)
{
    const GenericEnumAttributeData written("Walk", 2);
    xml::Group parent("Attr");
    ASSERT_TRUE(written.PairLayer::WriteToXml(&parent, "Pair"));
    const xml::Element* element = parent.GetElement("Pair", false);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetValue(), "[Walk,2]");
    EXPECT_EQ(element->GetType(), xml::Element::S_KindNone);

    GenericEnumAttributeData read;
    ASSERT_TRUE(read.PairLayer::ReadFromXml(&parent, "Pair"));
    EXPECT_EQ(read.GetElement(), GenericEnumElement("Walk", 2));

    // A group of that name reads as the default pair; a missing child fails.
    parent.AddGroup("Pair");
    ASSERT_TRUE(read.PairLayer::ReadFromXml(&parent, "Pair"));
    EXPECT_EQ(read.GetElement(), GenericEnumElement());
    EXPECT_FALSE(read.PairLayer::ReadFromXml(&parent, "Missing"));
    EXPECT_FALSE(read.PairLayer::ReadFromXml(&parent, ""));
    EXPECT_FALSE(written.PairLayer::WriteToXml(&parent, ""));
}

}  // namespace
