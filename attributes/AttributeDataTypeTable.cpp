#include "attributes/AttributeDataTypeTable.h"

#include <mutex>

#include "attributes/AttributeDataEnums.h"
#include "core/Exception.h"

namespace {

void AddBuiltInTypes(EnumNameTable& table)
{
    using E = AttributeDataEnums;
    // The default identifier stays empty, so a number no entry has reads as ""
    // (and every unknown identifier as 0).
    table.SetDefaultValue(E::DataTypeUnknown);
    table.SetDefaultIdentifier(std::string());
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

EnumNameTable& Table()
{
    // Filled inside the initialiser, so no reader ever sees a half-built table.
    static EnumNameTable S_table = [] {
        EnumNameTable table;
        AddBuiltInTypes(table);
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
    static int S_nextDataType = AttributeDataEnums::DataTypeSetGlobalID + 1;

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
