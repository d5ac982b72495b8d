#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/AttributePairData.h"
#include "attributes/ColorAttributeData.h"
#include "attributes/ColorTypePairAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "attributes/TimeRangeAttributeData.h"
#include "attributes/TimeReferenceAttributeData.h"
#include "attributes/Vec3AttributeData.h"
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

const xml::Element* DataElement(const xml::Group& group) { return group.GetElement("Data", false); }

// --- colour

TEST(ColorAttributeData, PacksComponentsIntoOneIntegerAndBack)
{
    ColorAttributeData color(Color(1.0f, 0.5f, 0.0f, 1.0f));
    // 0.5 * 255 = 127.5 truncates to 127.
    EXPECT_EQ(static_cast<std::uint32_t>(color.GetInt()), 0xFF7F00FFu);
    EXPECT_EQ(color.GetVectorIntCopy(), std::vector<int>{color.GetInt()});

    color.SetInt(static_cast<int>(0x80402010u));
    EXPECT_FLOAT_EQ(color.GetColorRef().r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.GetColorRef().g, 64.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.GetColorRef().b, 32.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.GetColorRef().a, 16.0f / 255.0f);
    EXPECT_EQ(static_cast<std::uint32_t>(color.GetInt()), 0x80402010u);
}

TEST(ColorAttributeData, ComparesComponentsWithinATenThousandth)
{
    struct Case {
        Color other;
        bool equal;
    };
    const Color base(0.5f, 0.5f, 0.5f, 1.0f);
    const Case cases[] = {
        {Color(0.50005f, 0.5f, 0.5f, 1.0f), true},
        {Color(0.5f, 0.5f, 0.49995f, 0.99995f), true},
        {Color(0.5002f, 0.5f, 0.5f, 1.0f), false},
        {Color(0.5f, 0.5f, 0.5f, 0.9998f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorAttributeData(base).IsEqual(ColorAttributeData(c.other)), c.equal)
            << c.other.r << "," << c.other.g << "," << c.other.b << "," << c.other.a;
    }
}

TEST(ColorAttributeData, NaNComponentEqualsNothing)
{
    // strtof reads "nan", so a project file can hand us such a colour. Were it
    // equal to every colour, its attribute would refuse every new value.
    ColorAttributeData broken;
    broken.SetString("[nan,0,0,1]");
    ASSERT_NE(broken.GetColorRef().r, broken.GetColorRef().r);
    EXPECT_FALSE(broken.IsEqual(ColorAttributeData(Color::RED)));
    EXPECT_FALSE(broken.IsEqual(ColorAttributeData(Color::BLACK)));
    EXPECT_FALSE(ColorAttributeData(Color::RED).IsEqual(broken));
    EXPECT_FALSE(broken.IsEqual(*broken.Clone()));
}

TEST(SingleElementValues, DoublesEqualBelowATenThousandthExclusive)
{
    const struct {
        double a;
        double b;
        bool equal;
    } cases[] = {
        {1.0, 1.00005, true},
        {0.0, 0.0001, false},  // the bound itself is not below it
        {0.0, -0.0001, false},
        {-2.0, -2.00009, true},
        {0.0, 0.0002, false},
        {std::nan(""), std::nan(""), false},
    };
    const ColorAttributeData color;
    const TimeRangeAttributeData range;
    for (const auto& c : cases) {
        EXPECT_EQ(color.DoublesEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(range.DoublesEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
    }
}

TEST(ColorAttributeData, TextFormsAndDefaults)
{
    ColorAttributeData color(Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(color.GetString(), "[1,0.5,0,1]");
    EXPECT_EQ(color.GetVectorStringCopy(), std::vector<std::string>{"[1,0.5,0,1]"});
    EXPECT_EQ(color.GetVectorDoubleCopy(), (std::vector<double>{1.0, 0.5, 0.0, 1.0}));

    color.SetString(" [0.25,0.5,1] ");  // alpha missing reads as opaque
    EXPECT_EQ(color.GetColorRef(), Color(0.25f, 0.5f, 1.0f, 1.0f));
    color.SetString("   ");
    EXPECT_EQ(color.GetColorRef(), Color::BLACK);
    color.SetColor(Color::RED);
    color.SetString("");
    EXPECT_EQ(color.GetColorRef(), Color::BLACK);

    // Copying from a value without a colour gives the shared default.
    color.SetColor(Color::RED);
    color.Copy(IntAttributeData(5));
    EXPECT_EQ(color.GetColorRef(), Color::BLACK);
}

TEST(ColorAttributeData, XmlElementFormAndMissingChildResetsToBlack)
{
    xml::Group group("Attr");
    ASSERT_TRUE(ColorAttributeData(Color(1.0f, 0.5f, 0.0f, 0.25f)).WriteToXml(&group, "Data"));
    const xml::Element* element = DataElement(group);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetValue(), "[1.000000,0.500000,0.000000,0.250000]");
    EXPECT_EQ(element->GetType(), xml::Element::S_KindReal);

    ColorAttributeData read;
    EXPECT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_EQ(read.GetColorRef(), Color(1.0f, 0.5f, 0.0f, 0.25f));

    xml::Group empty("Attr");
    ColorAttributeData red(Color::RED);
    EXPECT_FALSE(red.ReadFromXml(&empty, "Data"));
    EXPECT_EQ(red.GetColorRef(), Color::BLACK);

    ColorAttributeData kept(Color::RED);
    EXPECT_FALSE(kept.ReadFromXml(nullptr, "Data"));
    EXPECT_FALSE(kept.ReadFromXml(&group, ""));
    EXPECT_FALSE(kept.WriteToXml(nullptr, "Data"));
    EXPECT_EQ(kept.GetColorRef(), Color::RED);
}

// --- vector

TEST(Vec3AttributeData, ComparesBySquaredDistanceAndNeverAcrossKinds)
{
    struct Case {
        Vec3d other;
        bool equal;
    };
    const Case cases[] = {
        {Vec3d(0.00005, 0.0, 0.0), true},   // squared distance 2.5e-9
        {Vec3d(0.0001, 0.0, 0.0), false},   // 1e-8 is not below 1e-8
        {Vec3d(0.00006, 0.00006, 0.0), true},
        {Vec3d(0.0, 0.0, -1.0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vec3AttributeData(Vec3d(0, 0, 0)).IsEqual(Vec3AttributeData(c.other)), c.equal) << c.other.x;
    }
    // Same components, different data types.
    EXPECT_FALSE(Vec3AttributeData(Vec3d(0, 0, 1)).IsEqual(ColorAttributeData(Color(0, 0, 1, 1))));
    EXPECT_FALSE(ColorAttributeData(Color(0, 0, 0, 1)).IsEqual(Vec3AttributeData(Vec3d(0, 0, 0))));
}

TEST(Vec3AttributeData, ReadsTextWithDefaults)
{
    struct Case {
        const char* text;
        Vec3d expected;
    };
    const Case cases[] = {
        {"  [1,2,3]  ", Vec3d(1, 2, 3)},
        {"[1]", Vec3d(1, 0, 0)},
        {"4,5,6", Vec3d(4, 5, 6)},
        {"", Vec3d(0, 0, 0)},
        {"   ", Vec3d(0, 0, 0)},
    };
    for (const Case& c : cases) {
        Vec3AttributeData value(Vec3d(9, 9, 9));
        value.SetString(c.text);
        EXPECT_EQ(value.GetVec3Ref(), c.expected) << '"' << c.text << '"';
    }
}

TEST(Vec3AttributeData, TextXmlAndListViews)
{
    Vec3AttributeData value(Vec3d(1.0, 2.5, 0.0));
    EXPECT_EQ(value.GetString(), "[1,2.5,0]");
    EXPECT_EQ(value.GetVectorStringCopy(), std::vector<std::string>{"[1,2.5,0]"});
    EXPECT_EQ(value.GetVectorIntCopy(), std::vector<int>{0});
    EXPECT_EQ(value.GetVectorGlobalIDCopy(), std::vector<qx::GlobalID>{qx::GlobalID::Nil()});

    xml::Group group("Attr");
    ASSERT_TRUE(value.WriteToXml(&group, "Data"));
    ASSERT_NE(DataElement(group), nullptr);
    EXPECT_EQ(DataElement(group)->GetValue(), "[1.000000,2.500000,0.000000]");
    EXPECT_EQ(DataElement(group)->GetType(), xml::Element::S_KindReal);

    Vec3AttributeData read;
    EXPECT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(read.IsEqual(value));

    // Unlike a colour, a missing child leaves the vector alone.
    xml::Group empty("Attr");
    EXPECT_FALSE(read.ReadFromXml(&empty, "Data"));
    EXPECT_EQ(read.GetVec3Ref(), Vec3d(1.0, 2.5, 0.0));

    // A same-named group reads as the default element.
    xml::Group withGroup("Attr");
    withGroup.AddGroup("Data");
    EXPECT_TRUE(read.ReadFromXml(&withGroup, "Data"));
    EXPECT_EQ(read.GetVec3Ref(), Vec3d(0, 0, 0));

    read.SetVec3(Vec3d(1, 1, 1));
    read.Copy(IntAttributeData(3));
    EXPECT_EQ(read.GetVec3Ref(), Vec3d(0, 0, 0));
}

// --- time range

TEST(TimeRangeAttributeData, ValidityTextAndGroupForm)
{
    TimeRangeAttributeData value;
    EXPECT_EQ(value.GetDataType(), AttributeData::DataTypeTimeRange);
    EXPECT_EQ(value.GetTimeRangeRef().GetType(), TimeRangeUnbounded);
    EXPECT_TRUE(value.IsValid());
    value.SetTimeRange(TimeRange::S_Invalid());
    EXPECT_FALSE(value.IsValid());
    EXPECT_TRUE(value.IsEmpty());
    value.SetString("   ");
    EXPECT_EQ(value.GetTimeRangeRef(), TimeRange::S_Unbounded());

    value.SetTimeRange(TimeRange(90, 150));
    EXPECT_EQ(value.GetString(), "[00:01:30,00:02:30]");

    xml::Group group("Attr");
    ASSERT_TRUE(value.WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data", false);
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->GetElement("TimeRangeType", false), nullptr);

    TimeRangeAttributeData read;
    EXPECT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(read.IsEqual(value));

    // An element where the group belongs is refused and changes nothing.
    xml::Group wrongShape("Attr");
    wrongShape.AddElement(std::make_unique<xml::Element>("Data", "[00:00:10,00:00:20]"));
    EXPECT_FALSE(read.ReadFromXml(&wrongShape, "Data"));
    EXPECT_EQ(read.GetTimeRangeRef(), TimeRange(90, 150));

    read.Copy(IntAttributeData(1));
    EXPECT_EQ(read.GetTimeRangeRef(), TimeRange::S_Unbounded());
}

TEST(TimeRangeAttributeData, TextOfEveryKindReadsBack)
{
    TimeRange startOnly(90, 150);
    startOnly.OpenEnd();
    TimeRange endOnly(90, 150);
    endOnly.OpenStart();
    const struct {
        TimeRange range;
        const char* text;
    } cases[] = {
        {TimeRange::S_Invalid(), "[invalid]"},
        {TimeRange::S_Unbounded(), "[open]"},
        {startOnly, "[00:01:30,open]"},
        {endOnly, "[open,00:02:30]"},
        {TimeRange(90, 150), "[00:01:30,00:02:30]"},
    };
    for (const auto& c : cases) {
        const TimeRangeAttributeData value(c.range);
        EXPECT_EQ(value.GetString(), c.text);
        TimeRangeAttributeData read(TimeRange(1, 2));
        read.SetString(value.GetString());
        EXPECT_TRUE(read.IsEqual(value)) << c.text << " read as " << read.GetString();
        EXPECT_EQ(read.GetTimeRangeRef().GetType(), c.range.GetType()) << c.text;
    }
}

// --- time reference

TEST(TimeReferenceAttributeData, NumbersMakeAbsoluteReferences)
{
    struct Case {
        double value;
        int offset;
    };
    const Case cases[] = {{2.9, 2}, {-2.9, -2}, {0.0, 0}};
    for (const Case& c : cases) {
        TimeReferenceAttributeData value(TimeReference(TimeReference::ReferenceEnd, 7, MakeId(1)));
        value.SetDouble(c.value);
        EXPECT_EQ(value.GetTimeReferenceRef().GetKind(), TimeReference::Absolute);
        EXPECT_EQ(value.GetTimeReferenceRef().GetOffset(), c.offset);
        EXPECT_EQ(value.GetTimeReferenceRef().GetObject(), qx::GlobalID::Nil());
        EXPECT_EQ(value.GetInt(), c.offset);
    }
    EXPECT_EQ(TimeReferenceAttributeData(TimeReference(TimeReference::SimulationStart, 30)).GetInt(), -1);
}

TEST(TimeReferenceAttributeData, IdentifierMakesAnEventReference)
{
    TimeReferenceAttributeData value(TimeReference(TimeReference::Absolute, 30));
    EXPECT_EQ(value.GetGlobalID(), qx::GlobalID::Nil());
    value.SetGlobalID(MakeId(5));
    EXPECT_EQ(value.GetTimeReferenceRef().GetKind(), TimeReference::ReferenceStart);
    EXPECT_EQ(value.GetTimeReferenceRef().GetOffset(), 30);
    EXPECT_EQ(value.GetGlobalIDRef(), MakeId(5));
    EXPECT_EQ(value.GetVectorGlobalIDCopy(), std::vector<qx::GlobalID>{MakeId(5)});

    // Relative to an event but naming none: valid, yet empty and false.
    TimeReferenceAttributeData dangling(TimeReference(TimeReference::ReferenceStart, 0));
    EXPECT_TRUE(dangling.IsEmpty());
    EXPECT_TRUE(dangling.IsValid());
    EXPECT_FALSE(dangling.GetBool());
    EXPECT_TRUE(dangling.GetVectorGlobalIDCopy().empty());

    TimeReferenceAttributeData unset;
    EXPECT_FALSE(unset.IsValid());
    EXPECT_TRUE(unset.IsEmpty());
    EXPECT_FALSE(unset.GetBool());
}

TEST(TimeReferenceAttributeData, ReportsAndDropsOnlyItsOwnEvent)
{
    TimeReferenceAttributeData value(TimeReference(TimeReference::ReferenceEnd, 12, MakeId(5)));
    ASSERT_TRUE(value.HoldsObjectReferences());
    std::vector<AttributeObjectReference> references;
    value.GetObjectReferences(references);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].id, MakeId(5));
    EXPECT_EQ(references[0].index, -1);

    // A removal meant for another object keeps this reference.
    value.RemoveObjectReference(MakeId(9), {-1});
    EXPECT_EQ(value.GetGlobalID(), MakeId(5));
    value.RemoveObjectReferences({MakeId(9), MakeId(10)}, {{-1}, {-1}});
    EXPECT_EQ(value.GetGlobalID(), MakeId(5));

    value.RemoveObjectReferences({MakeId(9), MakeId(5)}, {{-1}, {-1}});
    EXPECT_EQ(value.GetTimeReferenceRef().GetKind(), TimeReference::ReferenceEnd);
    EXPECT_EQ(value.GetTimeReferenceRef().GetOffset(), 12);
    EXPECT_TRUE(value.IsEmpty());

    TimeReferenceAttributeData single(TimeReference(TimeReference::ReferenceStart, 0, MakeId(5)));
    single.RemoveObjectReference(MakeId(5), {-1});
    EXPECT_TRUE(single.IsEmpty());
    references.clear();
    single.GetObjectReferences(references);
    EXPECT_TRUE(references.empty());
}

TEST(TimeReferenceAttributeData, EqualityFollowsTheKind)
{
    struct Case {
        TimeReference a;
        TimeReference b;
        bool equal;
    };
    const Case cases[] = {
        {TimeReference(TimeReference::Absolute, 5, MakeId(1)), TimeReference(TimeReference::Absolute, 5), true},
        {TimeReference(TimeReference::Absolute, 5), TimeReference(TimeReference::Absolute, 6), false},
        {TimeReference(TimeReference::Absolute, 5), TimeReference(TimeReference::SimulationStart, 5), false},
        {TimeReference(TimeReference::ReferenceStart, 5, MakeId(1)),
         TimeReference(TimeReference::ReferenceStart, 5, MakeId(2)), false},
        {TimeReference(TimeReference::Unset, 5), TimeReference(TimeReference::Unset, 9, MakeId(2)), true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(TimeReferenceAttributeData(cases[i].a).IsEqual(TimeReferenceAttributeData(cases[i].b)),
                  cases[i].equal)
            << "case " << i;
    }
}

TEST(TimeReferenceAttributeData, TextAndXmlRoundTrips)
{
    const TimeReference references[] = {
        TimeReference(TimeReference::Absolute, 30),
        TimeReference(TimeReference::SimulationEnd, 3725),
        TimeReference(TimeReference::ReferenceStart, -5, MakeId(7)),
        TimeReference(TimeReference::ReferenceEnd, 0, MakeId(8)),
    };
    EXPECT_EQ(TimeReferenceAttributeData(references[0]).GetString(), "[TimeAbsolute,30]");
    EXPECT_EQ(TimeReferenceAttributeData().GetString(), "[invalid]");
    for (const TimeReference& reference : references) {
        const TimeReferenceAttributeData value(reference);
        TimeReferenceAttributeData fromText;
        fromText.SetString(" " + value.GetString() + " ");
        EXPECT_TRUE(fromText.IsEqual(value)) << value.GetString();

        xml::Group group("Attr");
        ASSERT_TRUE(value.WriteToXml(&group, "Data"));
        TimeReferenceAttributeData fromXml;
        EXPECT_TRUE(fromXml.ReadFromXml(&group, "Data"));
        EXPECT_TRUE(fromXml.IsEqual(value)) << value.GetString();
    }
    TimeReferenceAttributeData value(references[0]);
    value.SetString("[NoSuchKind,4]");
    EXPECT_EQ(value.GetTimeReferenceRef().GetKind(), TimeReference::Unset);

    value.SetTimeReference(references[2]);
    value.Copy(IntAttributeData(4));
    EXPECT_EQ(value.GetTimeReferenceRef().GetKind(), TimeReference::Unset);
}

TEST(TimeReferenceAttributeData, GroupFormOfUnsetAndMissingElements)
{
    // An unset reference is stored under the table's own identifier.
    xml::Group group("Attr");
    ASSERT_TRUE(TimeReferenceAttributeData().WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data", false);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->GetElement("TimeType", false), nullptr);
    EXPECT_EQ(data->GetElement("TimeType", false)->GetValue(), "TimeInvalid");
    ASSERT_NE(data->GetElement("TimeInSeconds", false), nullptr);
    EXPECT_EQ(data->GetElement("TimeInSeconds", false)->GetValue(), "00:00:00");
    TimeReferenceAttributeData read(TimeReference(TimeReference::Absolute, 5));
    EXPECT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_EQ(read.GetTimeReferenceRef().GetKind(), TimeReference::Unset);

    // Every element is optional: a group with only "TimeType" reads offset 0
    // and no object; an empty group reads as unset.
    xml::Group partial("Attr");
    partial.AddGroup("Data")->AddElement(std::make_unique<xml::Element>("TimeType", " TimeSimulationEnd "));
    EXPECT_TRUE(read.ReadFromXml(&partial, "Data"));
    EXPECT_EQ(read.GetTimeReferenceRef().GetKind(), TimeReference::SimulationEnd);
    EXPECT_EQ(read.GetTimeReferenceRef().GetOffset(), 0);
    xml::Group empty("Attr");
    empty.AddGroup("Data");
    EXPECT_TRUE(read.ReadFromXml(&empty, "Data"));
    EXPECT_EQ(read.GetTimeReferenceRef().GetKind(), TimeReference::Unset);

    // The value keeps what it held when the group is missing or of the wrong shape.
    read.SetInt(12);
    xml::Group wrongShape("Attr");
    wrongShape.AddElement(std::make_unique<xml::Element>("Data", "[TimeAbsolute,3]"));
    EXPECT_FALSE(read.ReadFromXml(&wrongShape, "Data"));
    EXPECT_FALSE(read.ReadFromXml(&group, "Missing"));
    EXPECT_FALSE(read.ReadFromXml(nullptr, "Data"));
    EXPECT_EQ(read.GetInt(), 12);

    TimeReference reference(TimeReference::Absolute, 7);
    EXPECT_FALSE(reference.ReadXml(nullptr));
    EXPECT_EQ(reference.GetOffset(), 7);
}

// --- text document

TEST(TextDocumentAttributeData, EqualityIgnoresOnlyTheExtraField)
{
    TextDocument a{"x = 1", 4, {}, 1};
    TextDocument b{"x = 1", 4, {}, 2};
    EXPECT_TRUE(TextDocumentAttributeData(a).IsEqual(TextDocumentAttributeData(b)));
    b.firstField.reset();
    EXPECT_FALSE(TextDocumentAttributeData(a).IsEqual(TextDocumentAttributeData(b)));
    b = a;
    b.secondField = 0;
    EXPECT_FALSE(TextDocumentAttributeData(a).IsEqual(TextDocumentAttributeData(b)));
    b = a;
    b.text = "x = 1 ";
    EXPECT_FALSE(TextDocumentAttributeData(a).IsEqual(TextDocumentAttributeData(b)));
}

TEST(TextDocumentAttributeData, XmlTrimsButSetStringKeepsSpaces)
{
    TextDocumentAttributeData value(TextDocument{"old", 1, 2, 3});
    value.SetString("  x = 1  ");
    EXPECT_EQ(value.GetStringRef(), "  x = 1  ");
    EXPECT_FALSE(value.GetTextDocumentRef().firstField.has_value());
    EXPECT_EQ(value.GetTextDocumentRef().extraField, 0);

    xml::Group group("Attr");
    ASSERT_TRUE(value.WriteToXml(&group, "Data"));
    ASSERT_NE(DataElement(group), nullptr);
    EXPECT_EQ(DataElement(group)->GetType(), xml::Element::S_KindText);

    TextDocumentAttributeData read(TextDocument{"keep", 1, {}, 0});
    EXPECT_FALSE(read.ReadFromXml(&group, "Missing"));
    EXPECT_EQ(read.GetString(), "keep");
    EXPECT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_EQ(read.GetString(), "x = 1");
    EXPECT_FALSE(read.GetTextDocumentRef().firstField.has_value());

    EXPECT_TRUE(TextDocumentAttributeData().IsValid());
    EXPECT_TRUE(TextDocumentAttributeData().IsEmpty());
    read.Copy(IntAttributeData(2));
    EXPECT_TRUE(read.IsEmpty());
}

// --- registered data types

TEST(SingleElementValuesRegistration, RegisteredTypesAreDistinctAndNamed)
{
    const int reference = TimeReferenceAttributeData().GetDataType();
    const int document = TextDocumentAttributeData().GetDataType();
    EXPECT_GT(reference, AttributeData::DataTypeSetGlobalID);
    EXPECT_GT(document, AttributeData::DataTypeSetGlobalID);
    EXPECT_NE(reference, document);
    const EnumNameTable& names = GetDataTypeNames();
    EXPECT_EQ(names.ValueFromIdentifier("DataTypeTimeReference"), reference);
    EXPECT_EQ(names.ValueFromIdentifier("DataTypeTextDocument"), document);
    EXPECT_EQ(GetOrAddDataType("DataTypeTimeReference", "ignored"), static_cast<unsigned>(reference));

    // Clones keep kind and content; different registered kinds never compare equal.
    const std::unique_ptr<AttributeData> clone =
        TimeReferenceAttributeData(TimeReference(TimeReference::Absolute, 3)).Clone();
    EXPECT_EQ(clone->GetDataType(), reference);
    EXPECT_EQ(clone->GetInt(), 3);
    EXPECT_FALSE(clone->IsEqual(TextDocumentAttributeData()));
}

// --- pairs

using ColorType = SimulationRunEnums::ColorType;

TEST(ColorTypePairAttributeData, TextEqualityAndCopy)
{
    ColorTypePairAttributeData pair;
    pair.SetPair(EnumAttributeData<ColorType>(ColorType::ColorUseObject), ColorAttributeData(Color::BLACK));
    EXPECT_EQ(pair.GetString(), "[ColorUseObject,[0,0,0,1]]");
    EXPECT_EQ(pair.GetDataType(), AttributeData::DataTypePair);
    EXPECT_FALSE(pair.IsSingleElement());
    EXPECT_TRUE(pair.IsValid());

    const std::unique_ptr<AttributeData> clone = pair.Clone();
    EXPECT_TRUE(clone->IsEqual(pair));
    ASSERT_NE(dynamic_cast<ColorTypePairAttributeData*>(clone.get()), nullptr);

    ColorTypePairAttributeData other(EnumAttributeData<ColorType>(ColorType::ColorUserSpecified),
                                     ColorAttributeData(Color::RED));
    EXPECT_FALSE(other.IsEqual(pair));
    other.Copy(pair);
    EXPECT_TRUE(other.IsEqual(pair));
    // Copying took the values into the existing halves, which keep their kinds.
    EXPECT_EQ(other.GetPairRef().GetSecond().GetDataType(), AttributeData::DataTypeColor);

    // A pair with an absent half is empty and not valid.
    GenericPairAttributeData half;
    EXPECT_TRUE(half.IsEmpty());
    EXPECT_FALSE(half.IsValid());
    half.Copy(pair);
    EXPECT_TRUE(half.IsEqual(pair));
}

TEST(ColorTypePairAttributeData, XmlRoundTripWithTypedHalves)
{
    const ColorTypePairAttributeData pair(EnumAttributeData<ColorType>(ColorType::ColorDatabaseDarker),
                                          ColorAttributeData(Color(0.25f, 0.5f, 1.0f, 1.0f)));
    xml::Group group("Attr");
    ASSERT_TRUE(pair.WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data", false);
    ASSERT_NE(data, nullptr);
    const xml::Group* first = data->GetGroup("First", false);
    const xml::Group* second = data->GetGroup("Second", false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->GetElement("Type", false), nullptr);
    EXPECT_EQ(first->GetElement("Type", false)->GetValue(), "DataTypeEnum");
    ASSERT_NE(second->GetElement("Type", false), nullptr);
    EXPECT_EQ(second->GetElement("Type", false)->GetValue(), "DataTypeColor");

    ColorTypePairAttributeData read;
    EXPECT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(read.IsEqual(pair));

    // Without "Second" nothing is taken over, not even the readable first half.
    xml::Group partial("Attr");
    xml::Group* partialData = partial.AddGroup("Data");
    partialData->AddGroupNode(first->Clone());
    ColorTypePairAttributeData untouched;
    const std::string before = untouched.GetString();
    EXPECT_FALSE(untouched.ReadFromXml(&partial, "Data"));
    EXPECT_EQ(untouched.GetString(), before);
    EXPECT_FALSE(untouched.ReadFromXml(&group, "Missing"));
}

TEST(GenericPairAttributeData, ReportsReferencesOfBothHalvesAfterChanges)
{
    GenericPairAttributeData pair(GlobalIDAttributeData(MakeId(1)), ColorAttributeData());
    EXPECT_TRUE(pair.HoldsObjectReferences());
    std::vector<AttributeObjectReference> references;
    pair.GetObjectReferences(references);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].id, MakeId(1));

    // The cached references follow a change of the pair.
    pair.SetPair(GlobalIDAttributeData(MakeId(2)), GlobalIDAttributeData(MakeId(3)));
    references.clear();
    pair.GetObjectReferences(references);
    ASSERT_EQ(references.size(), 2u);
    EXPECT_EQ(references[0].id, MakeId(2));
    EXPECT_EQ(references[1].id, MakeId(3));

    EXPECT_FALSE(GenericPairAttributeData(ColorAttributeData(), Vec3AttributeData()).HoldsObjectReferences());

    // Replacing the whole element also drops the cached references.
    pair.SetElement(AttributePairData(GlobalIDAttributeData(MakeId(4)), ColorAttributeData()));
    references.clear();
    pair.GetObjectReferences(references);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].id, MakeId(4));
}

}  // namespace
