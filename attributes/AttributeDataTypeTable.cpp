#include "attributes/AttributeDataTypeTable.h"

#include <iterator>
#include <mutex>
#include <utility>

#include "attributes/AttributeDataEnums.h"
#include "core/Exception.h"

namespace {

void AddBuiltInTypes(EnumNameTable& table)
{
    using E = AttributeDataEnums;
    // The default identifier and display name stay empty, so a number no entry
    // has reads as "" (and every unknown identifier as 0).
    table.SetDefaultValue(E::DataTypeUnknown);
    table.SetDefaultIdentifier(std::string());
    table.SetDefaultDisplayName(std::string());
    table.AddEntry(E::DataTypeUnknown, "DataTypeUnknown", "Unknown");
    table.AddEntry(E::DataTypeBool, "DataTypeBool", "Bool");
    table.AddEntry(E::DataTypeInt, "DataTypeInt", "Integer");
    table.AddEntry(E::DataTypeDouble, "DataTypeDouble", "Double");
    table.AddEntry(E::DataTypeString, "DataTypeString", "String");
    table.AddEntry(E::DataTypeEnum, "DataTypeEnum", "Enumerated Type");
    table.AddEntry(E::DataTypeGlobalID, "DataTypeGlobalID", "Global ID");
    table.AddEntry(E::DataTypeColor, "DataTypeColor", "Colour");
    table.AddEntry(E::DataTypeVec3, "DataTypeVec3", "Vec3");
    table.AddEntry(E::DataTypeVec2, "DataTypeVec2", "Vec2");
    table.AddEntry(E::DataTypeQuat, "DataTypeQuat", "Quaternion");
    table.AddEntry(E::DataTypeBuffer, "DataTypeBuffer", "Data Buffer");
    table.AddEntry(E::DataTypeTimeRange, "DataTypeTimeRange", "Time Range");
    table.AddEntry(E::DataTypeDate, "DataTypeDate", "Date");
    table.AddEntry(E::DataTypeDistribution, "DataTypeDistribution", "Distribution");
    table.AddEntry(E::DataTypeColorFunction, "DataTypeColorFunction", "Colour Function");
    table.AddEntry(E::DataTypePair, "DataTypePair", "Pair");
    table.AddEntry(E::DataTypeVectorInt, "DataTypeVectorInt", "Integer Vector");
    table.AddEntry(E::DataTypeVectorDouble, "DataTypeVectorDouble", "Double Vector");
    table.AddEntry(E::DataTypeVectorString, "DataTypeVectorString", "String Vector");
    table.AddEntry(E::DataTypeVectorGlobalID, "DataTypeVectorGlobalID", "Global ID Vector");
    table.AddEntry(E::DataTypeVectorWeightedGlobalID, "DataTypeVectorWeightedGlobalID",
                   "Weighted Global ID Vector");
    table.AddEntry(E::DataTypeSetString, "DataTypeSetString", "String Set");
    table.AddEntry(E::DataTypeSetInt, "DataTypeSetInt", "Integer Set");
    table.AddEntry(E::DataTypeSetGlobalID, "DataTypeSetGlobalID", "Global ID Set");
    table.SetContext("ctxDataType");
}

// The value kinds that live outside the attribute core. They are numbered here,
// all at once and in this order, so a kind's number never depends on which
// value happened to be made first. Their classes still ask GetOrAddDataType,
// which finds them. A kind added later belongs at the end of this list.
// Some rows (action, wait style, test, counter, trigger range and the rest
// after them) have no value class in this build yet: the table only holds
// their names and numbers. Values are made by their attributes' own classes,
// never from this table, so a stored attribute of such a kind is not read
// until its class exists (the attribute that would own it is not declared),
// and nothing falls back to a default value.
constexpr std::pair<const char*, const char*> kRegisteredTypes[] = {
    {"DataTypeAgentFilter", "Filter"},
    {"DataTypeTransition", "Transition"},
    {"DataTypeTrip", "Trip"},
    {"DataTypeViewpoint", "Viewpoint"},
    {"DataTypeTimeReference", "Time Reference"},
    {"DataTypeAction", "Action"},
    {"DataTypeWaitStyle", "Wait Style"},
    {"DataTypeTest", "Test"},
    {"DataTypeCounter", "Counter"},
    {"DataTypeTriggerRange", "Trigger Range"},
    {"DataTypeTestColorScheme", "Test Colour Scheme"},
    {"DataTypeTestDistributionScheme", "Test Distribution Scheme"},
    {"DataTypeKeyFrameList", "Key Frame List"},
    {"DataTypeGlobalIDDistributionScheme", "Distribution Scheme"},
    {"DataTypeTrigger", "Trigger"},
    {"DataTypeSectionBox", "SectionBox"},
    {"DataTypeGraphItem", "Graph Item"},
    {"DataTypeTimeReferenceRange", "Time Reference Range"},
    {"DataTypeTextDocument", "Text Document"},
};

constexpr int kFirstRegisteredType = AttributeDataEnums::DataTypeSetGlobalID + 1;

void AddRegisteredTypes(EnumNameTable& table)
{
    int number = kFirstRegisteredType;
    for (const auto& [identifier, displayName] : kRegisteredTypes) {
        table.AddEntry(number++, identifier, displayName);
    }
}

EnumNameTable& Table()
{
    // Filled inside the initialiser, so no reader ever sees a half-built table.
    static EnumNameTable S_table = [] {
        EnumNameTable table;
        AddBuiltInTypes(table);
        AddRegisteredTypes(table);
        return table;
    }();
    return S_table;
}

}  // namespace

const EnumNameTable& GetDataTypeNames()
{
    return Table();
}

unsigned GetOrAddDataType(const std::string& identifier, const std::string& displayName)
{
    // Registration runs at start-up; the lock only keeps two registering
    // threads from handing out one number twice. Readers take no lock.
    static std::mutex S_mutex;
    static int S_nextDataType = kFirstRegisteredType + static_cast<int>(std::size(kRegisteredTypes));

    // The empty identifier must keep reading as "Unknown" (0).
    if (identifier.empty()) {
        throw zr::Exception("An attribute data type cannot be registered with an empty identifier.");
    }
    const std::lock_guard<std::mutex> lock(S_mutex);
    EnumNameTable& table = Table();
    if (table.HasIdentifier(identifier)) {
        return static_cast<unsigned>(table.ValueFromIdentifier(identifier));
    }
    const int number = S_nextDataType++;
    table.AddEntry(number, identifier, displayName);
    return static_cast<unsigned>(number);
}

unsigned GetOrAddDataType(const std::string& identifier, const char* displayName)
{
    return GetOrAddDataType(identifier, std::string(displayName != nullptr ? displayName : ""));
}
