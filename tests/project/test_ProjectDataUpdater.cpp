// The rewrite operations that every version updater uses on a project
// document: lenient lookups, the required object type reads, typed attribute
// writes, enumeration conversion and the data type numberings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "project/ProjectDataUpdater.h"
#include "tests/support/ExpectMessage.h"

namespace {

using Updater = ProjectDataUpdater;

xml::Group* AddObject(xml::Document& document, const std::string& name, const std::string& type,
                      const std::string& subType)
{
    xml::Group* object = document.GetRoot()->GetOrAddGroup("Objects")->AddGroup(name);
    object->AddElement("ObjectType", std::make_unique<xml::Element>("ObjectType", type));
    if (!subType.empty())
        object->AddElement("ObjectSubType", std::make_unique<xml::Element>("ObjectSubType", subType));
    object->AddGroup("Attributes");
    return object;
}

std::string Text(const xml::Group* group, const std::string& name)
{
    const xml::Element* element = group ? group->GetElement(name, false) : nullptr;
    return element ? element->GetValue() : "<missing>";
}

int Kind(const xml::Group* group, const std::string& name)
{
    const xml::Element* element = group ? group->GetElement(name, false) : nullptr;
    return element ? element->GetType() : -99;
}

std::vector<std::string> Names(const std::vector<xml::Group*>& groups)
{
    std::vector<std::string> names;
    for (const xml::Group* group : groups)
        names.push_back(group->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ProjectDataUpdaterTest, ObjectSelectionTrimsSpacesAndComparesExactly)
{
    xml::Document document;
    document.CreateRoot("DataRoot");
    AddObject(document, "PaddedQuery", " Query ", "QueryTableODMatrix");
    AddObject(document, "LowerQuery", "query", "QueryTableODMatrix");
    AddObject(document, "MapQuery", "Query", " QueryMapDensity");
    AddObject(document, "Floor", "Floor", "");  // no sub type: never read, as its type does not match

    std::vector<xml::Group*> found;
    Updater::FindObjectsOfType(&document, "Query", found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"MapQuery", "PaddedQuery"}));

    found.push_back(nullptr);  // appended to, never cleared
    Updater::FindObjectsOfTypeAndSubType(&document, "Query", "QueryMapDensity", found);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[3]->GetName(), "MapQuery");

    // An object of the type without a sub type cannot be told apart: refused.
    AddObject(document, "Broken", "Query", "");
    std::vector<xml::Group*> more;
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { Updater::FindObjectsOfTypeAndSubType(&document, "Query", "QueryMapDensity", more); },
        "Unable to find element ObjectSubType in group Broken"));
    // An object group without a type at all is refused by every selection.
    document.GetRoot()->GetGroup("Objects", true)->AddGroup("Typeless");
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { Updater::FindObjectsOfType(&document, "Query", more); },
                                          "Unable to find element ObjectType in group Typeless"));
}

TEST(ProjectDataUpdaterTest, LookupsOnMissingPartsAreEmpty)
{
    xml::Document document;
    document.CreateRoot("DataRoot");
    std::vector<xml::Group*> found;
    Updater::GetObjectGroups(&document, found);
    Updater::FindAttributesOfType(&document, "DataTypeInt", found);
    Updater::GetObjectGroups(nullptr, found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Updater::GetSettingsGroup(&document), nullptr);
    EXPECT_EQ(Updater::FindSettingsAttribute(&document, "AttrSettingsRandomSeed"), nullptr);
    EXPECT_EQ(Updater::FindAttribute(nullptr, "AttrEnabled"), nullptr);
    EXPECT_EQ(Updater::FindGroup(nullptr, "Objects"), nullptr);
    EXPECT_EQ(Updater::AddIntAttribute(nullptr, "AttrCount", 1), nullptr);

    xml::Group* settings = document.GetRoot()->AddGroup("Settings")->AddGroup("Attributes");
    Updater::AddIntAttribute(settings, "AttrSettingsRandomSeed", 7);
    EXPECT_EQ(Text(Updater::FindSettingsAttribute(&document, "AttrSettingsRandomSeed"), "Data"), "7");
}

TEST(ProjectDataUpdaterTest, AttributesOfATypeIncludeUntypedOnesAsEmpty)
{
    xml::Document document;
    document.CreateRoot("DataRoot");
    xml::Group* first = AddObject(document, "A", "Token", "");
    xml::Group* second = AddObject(document, "B", "Token", "");
    Updater::AddIntAttribute(first->GetGroup("Attributes", true), "AttrOne", 1);
    Updater::AddStringAttribute(first->GetGroup("Attributes", true), "AttrText", "x");
    Updater::AddIntAttribute(second->GetGroup("Attributes", true), "AttrTwo", 2);
    second->GetGroup("Attributes", true)->AddGroup("AttrUntyped");
    xml::Group* padded = second->GetGroup("Attributes", true)->AddGroup("AttrPadded");
    padded->AddElement("Type", std::make_unique<xml::Element>("Type", "  DataTypeInt "));

    std::vector<xml::Group*> ints;
    Updater::FindAttributesOfType(&document, "DataTypeInt", ints);
    EXPECT_EQ(Names(ints), (std::vector<std::string>{"AttrOne", "AttrPadded", "AttrTwo"}));
    std::vector<xml::Group*> untyped;
    Updater::FindObjectAttributesOfType(second, "", untyped);
    EXPECT_EQ(Names(untyped), (std::vector<std::string>{"AttrUntyped"}));
}

TEST(ProjectDataUpdaterTest, TypedAttributesReplaceWhatTheNameHeld)
{
    xml::Document document;
    document.CreateRoot("DataRoot");
    xml::Group* attributes = AddObject(document, "A", "Token", "")->GetGroup("Attributes", true);
    xml::Group* old = attributes->AddGroup("AttrCount");
    old->AddElement("Stale", std::make_unique<xml::Element>("Stale", 1));
    old->AddGroup("Nested");

    xml::Group* count = Updater::AddIntAttribute(attributes, "AttrCount", -12);
    ASSERT_EQ(count, attributes->GetGroup("AttrCount", false));
    std::vector<const xml::Node*> children;
    count->GetNodes(children);
    EXPECT_EQ(children.size(), 2u);
    EXPECT_EQ(Text(count, "Type"), "DataTypeInt");
    EXPECT_EQ(Text(count, "Data"), "-12");
    EXPECT_EQ(Kind(count, "Data"), xml::Element::S_KindInt);

    struct Case {
        xml::Group* attribute;
        const char* type;
        const char* data;
        int kind;
    };
    const qx::GlobalID id{{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee,
                           0xff}};
    const std::string idText = "00112233-4455-6677-8899-aabbccddeeff";
    const std::vector<Case> cases = {
        {Updater::AddBoolAttribute(attributes, "AttrB", true), "DataTypeBool", "1", 0},
        {Updater::AddDoubleAttribute(attributes, "AttrD", 2.5), "DataTypeDouble", "2.500000", 2},
        {Updater::AddDoubleAttribute(attributes, "AttrZ", -0.0), "DataTypeDouble", "0.000000", 2},
        {Updater::AddStringAttribute(attributes, "AttrS", "a, b"), "DataTypeString", "a, b", 3},
        {Updater::AddColorAttribute(attributes, "AttrC", 1, 0.5, 0, 1), "DataTypeColor",
         "[1.000000,0.500000,0.000000,1.000000]", 2},
        {Updater::AddDoubleVectorAttribute(attributes, "AttrV", {}), "DataTypeVectorDouble", "[]", 2},
        {Updater::AddGlobalIDAttribute(attributes, "AttrG", id), "DataTypeGlobalID", "", 3},
        {Updater::AddGlobalIDVectorAttribute(attributes, "AttrL", {id, id}), "DataTypeVectorGlobalID", "", 3},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.attribute, nullptr);
        SCOPED_TRACE(c.attribute->GetName());
        EXPECT_EQ(Text(c.attribute, "Type"), c.type);
        EXPECT_EQ(Kind(c.attribute, "Data"), c.kind);
        if (*c.data) {
            EXPECT_EQ(Text(c.attribute, "Data"), c.data);
        }
    }
    EXPECT_EQ(Text(attributes->GetGroup("AttrG", true), "Data"), idText);
    EXPECT_EQ(Text(attributes->GetGroup("AttrL", true), "Data"), "[" + idText + "," + idText + "]");

    xml::Group* mode = Updater::AddEnumAttribute(attributes, "AttrMode", "ModeFast", 2);
    const xml::Group* data = mode->GetGroup("Data", false);
    ASSERT_NE(data, nullptr);  // a group, not an element
    EXPECT_EQ(Text(data, "EnumString"), "ModeFast");
    EXPECT_EQ(Kind(data, "EnumString"), 3);
    EXPECT_EQ(Text(data, "EnumValue"), "2");
    EXPECT_EQ(Kind(data, "EnumValue"), 1);

    xml::Group* weighted =
        Updater::AddWeightedGlobalIDVectorAttribute(attributes, "AttrW", {id}, {0.25}, "WeightedChoiceManual");
    const xml::Group* weights = weighted->GetGroup("Data", false);
    ASSERT_NE(weights, nullptr);
    EXPECT_EQ(Text(weights, "GlobalIDs"), "[" + idText + "]");
    EXPECT_EQ(Text(weights, "Weights"), "[0.250000]");
    EXPECT_EQ(Text(weights, "WeightedType"), "WeightedChoiceManual");

    EXPECT_EQ(Updater::AddAttribute(attributes, "", "DataTypeInt"), nullptr);
}

TEST(ProjectDataUpdaterTest, RenameGroupTouchesOnlyGroups)
{
    xml::Group parent("Attributes");
    parent.AddGroup("AttrOld")->AddElement("Type", std::make_unique<xml::Element>("Type", "DataTypeInt"));
    parent.AddGroup("AttrNew");  // destroyed by the rename
    parent.AddElement("AttrElement", std::make_unique<xml::Element>("AttrElement", 1));

    xml::Group* renamed = Updater::RenameGroup(&parent, "AttrOld", "AttrNew");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->GetName(), "AttrNew");
    EXPECT_EQ(Text(parent.GetGroup("AttrNew", true), "Type"), "DataTypeInt");
    EXPECT_FALSE(parent.HasNode("AttrOld"));

    EXPECT_EQ(Updater::RenameGroup(&parent, "AttrElement", "AttrOther"), nullptr);
    EXPECT_TRUE(parent.HasNode("AttrElement"));
    EXPECT_FALSE(parent.HasNode("AttrOther"));
    EXPECT_EQ(Updater::RenameGroup(&parent, "AttrAbsent", "AttrOther"), nullptr);
}

TEST(ProjectDataUpdaterTest, ConvertEnumAttributeWritesBackOnlyOnRequest)
{
    xml::Group attributes("Attributes");
    xml::Group* mode = Updater::AddEnumAttribute(&attributes, "AttrMode", "x", 0);
    xml::Group* data = mode->GetGroup("Data", true);
    data->AddElement("EnumString", std::make_unique<xml::Element>("EnumString", "  ModeSlow "));
    data->AddElement("EnumValue", std::make_unique<xml::Element>("EnumValue", "abc"));

    std::string seenText;
    std::int32_t seenValue = -1;
    Updater::ConvertEnumAttribute(mode, [&](std::string* text, std::int32_t* value) {
        seenText = *text;
        seenValue = *value;
        *value = 9;
        return false;
    });
    EXPECT_EQ(seenText, "ModeSlow");
    EXPECT_EQ(seenValue, 0);  // no digits read as 0
    EXPECT_EQ(Text(data, "EnumValue"), "abc");  // refused: unchanged

    Updater::ConvertEnumAttribute(mode, [](std::string* text, std::int32_t* value) {
        *text = "ModeFast";
        *value = 4;
        return true;
    });
    EXPECT_EQ(Text(data, "EnumString"), "ModeFast");
    EXPECT_EQ(Text(data, "EnumValue"), "4");
    EXPECT_EQ(Kind(data, "EnumValue"), 1);

    // Nothing to convert: the callback is not called.
    int calls = 0;
    const auto count = [&](std::string*, std::int32_t*) { return ++calls > 0; };
    data->RemoveNode("EnumValue");
    Updater::ConvertEnumAttribute(mode, count);
    Updater::ConvertEnumAttribute(nullptr, count);
    Updater::ConvertEnumAttribute(Updater::AddIntAttribute(&attributes, "AttrInt", 1), count);
    EXPECT_EQ(calls, 0);
}

TEST(ProjectDataUpdaterTest, DataTypeNumberingsDifferByGeneration)
{
    EXPECT_EQ(Updater::DataTypeIdentifier1(11), "DataTypeTimeRange");
    EXPECT_EQ(Updater::DataTypeIdentifier2(11), "DataTypeBuffer");
    EXPECT_EQ(Updater::DataTypeIdentifier3(22), "DataTypeDistributionScheme");
    EXPECT_EQ(Updater::DataTypeIdentifier1(29), "DataTypeSetGlobalID");
    EXPECT_EQ(Updater::DataTypeIdentifier2(32), "DataTypeSetGlobalID");
    EXPECT_EQ(Updater::DataTypeIdentifier3(34), "DataTypeSetGlobalID");
    for (auto lookup : {&Updater::DataTypeIdentifier1, &Updater::DataTypeIdentifier2, &Updater::DataTypeIdentifier3}) {
        EXPECT_EQ(lookup(0), "DataTypeUnknown");
        EXPECT_EQ(lookup(99), "");
        EXPECT_EQ(lookup(-1), "");
    }
    EXPECT_EQ(Updater::DataTypeIdentifier1(30), "");
}

}  // namespace
