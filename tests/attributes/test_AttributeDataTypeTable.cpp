#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "attributes/AttributeDataEnums.h"
#include "attributes/AttributeDataTypeTable.h"
#include "core/Exception.h"

namespace {

struct BuiltInRow {
    int number;
    const char* identifier;
    const char* displayName;
};

// First, last and a few in between, including Vec2 which no value kind uses.
constexpr BuiltInRow kBuiltIn[] = {
    {0, "DataTypeUnknown", "Unknown"},
    {2, "DataTypeInt", "Integer"},
    {5, "DataTypeEnum", "Enumerated Type"},
    {7, "DataTypeColor", "Colour"},
    {9, "DataTypeVec2", "Vec2"},
    {20, "DataTypeVectorGlobalID", "Global ID Vector"},
    {24, "DataTypeSetGlobalID", "Global ID Set"},
};

TEST(AttributeDataTypeTable, BuiltInTypesMapBothWays)
{
    const EnumNameTable& table = GetDataTypeNames();
    for (const BuiltInRow& row : kBuiltIn) {
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(table.IdentifierFromValue(row.number), row.identifier);
        EXPECT_EQ(table.DisplayNameFromValue(row.number), row.displayName);
        EXPECT_EQ(table.ValueFromIdentifier(row.identifier), row.number);
        EXPECT_EQ(TranslateEnumName(table, row.number), row.displayName);
    }
    EXPECT_EQ(table.Context(), "ctxDataType");
    EXPECT_EQ(table.Values().front(), 0);
    EXPECT_EQ(table.Values()[24], AttributeDataEnums::DataTypeSetGlobalID);
}

TEST(AttributeDataTypeTable, MissesReadAsUnknown)
{
    const EnumNameTable& table = GetDataTypeNames();
    EXPECT_EQ(table.ValueFromIdentifier("DataTypeNoSuchThing"), 0);
    EXPECT_EQ(table.ValueFromIdentifier(""), 0);
    EXPECT_EQ(table.ValueFromIdentifier("datatypeint"), 0);  // case-sensitive
    EXPECT_EQ(table.IdentifierFromValue(100000), "");
    EXPECT_EQ(table.IdentifierFromValue(-1), "");
    EXPECT_EQ(table.DisplayNameFromValue(100000), "");
}

TEST(AttributeDataTypeTable, AddedTypesGetConsecutiveNumbersOnce)
{
    const unsigned first = GetOrAddDataType("DataTypeTestOnlyAlpha", "Alpha");
    const unsigned second = GetOrAddDataType("DataTypeTestOnlyBeta", std::string("Beta"));
    EXPECT_GE(first, 44u);  // after the registered kinds
    EXPECT_EQ(second, first + 1);

    const std::size_t size = GetDataTypeNames().Size();
    EXPECT_EQ(GetOrAddDataType("DataTypeTestOnlyAlpha", "Ignored"), first);
    EXPECT_EQ(GetDataTypeNames().Size(), size);  // no second entry

    const EnumNameTable& table = GetDataTypeNames();
    EXPECT_EQ(table.DisplayNameFromValue(static_cast<int>(first)), "Alpha");
    EXPECT_EQ(table.IdentifierFromValue(static_cast<int>(second)), "DataTypeTestOnlyBeta");
    EXPECT_EQ(table.ValueFromIdentifier("DataTypeTestOnlyBeta"), static_cast<int>(second));

    // A built-in identifier keeps its fixed number.
    EXPECT_EQ(GetOrAddDataType("DataTypeInt", "Other"), 2u);
    EXPECT_EQ(GetOrAddDataType("DataTypeTestOnlyGamma", nullptr), second + 1);
}

// Kinds defined outside the attribute core have fixed numbers from one list,
// whatever order their first values are made in.
TEST(AttributeDataTypeTable, RegisteredKindsHaveFixedNumbers)
{
    struct Case {
        int number;
        const char* identifier;
        const char* displayName;
    };
    const Case cases[] = {
        {25, "DataTypeAgentFilter", "Filter"},
        {26, "DataTypeTransition", "Transition"},
        {27, "DataTypeTrip", "Trip"},
        {28, "DataTypeViewpoint", "Viewpoint"},
        {29, "DataTypeTimeReference", "Time Reference"},
        {30, "DataTypeAction", "Action"},
        {31, "DataTypeWaitStyle", "Wait Style"},
        {32, "DataTypeTest", "Test"},
        {33, "DataTypeCounter", "Counter"},
        {34, "DataTypeTriggerRange", "Trigger Range"},
        {35, "DataTypeTestColorScheme", "Test Colour Scheme"},
        {36, "DataTypeTestDistributionScheme", "Test Distribution Scheme"},
        {37, "DataTypeKeyFrameList", "Key Frame List"},
        {38, "DataTypeGlobalIDDistributionScheme", "Distribution Scheme"},
        {39, "DataTypeTrigger", "Trigger"},
        {40, "DataTypeSectionBox", "SectionBox"},
        {41, "DataTypeGraphItem", "Graph Item"},
        {42, "DataTypeTimeReferenceRange", "Time Reference Range"},
        {43, "DataTypeTextDocument", "Text Document"},
    };
    // Asked in reverse: the answer must not depend on the order of asking.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        EXPECT_EQ(GetOrAddDataType(it->identifier, "ignored"), static_cast<unsigned>(it->number))
            << it->identifier;
    }
    const EnumNameTable& table = GetDataTypeNames();
    for (const Case& c : cases) {
        EXPECT_EQ(table.IdentifierFromValue(c.number), c.identifier);
        EXPECT_EQ(table.DisplayNameFromValue(c.number), c.displayName);
    }
}

TEST(AttributeDataTypeTable, EmptyIdentifierIsRefused)
{
    EXPECT_THROW(GetOrAddDataType("", "Nameless"), zr::Exception);
    EXPECT_EQ(GetDataTypeNames().ValueFromIdentifier(""), 0);
}

}  // namespace
