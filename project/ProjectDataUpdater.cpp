#include "project/ProjectDataUpdater.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "core/GlobalIDText.h"
#include "core/Parse.h"
#include "core/TrimChars.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

// Texts in older files carry padding spaces (only spaces) around their values.
std::string TrimSpaces(const std::string& text) { return TrimRight(TrimLeft(text, " "), " "); }

std::string ElementTextOrEmpty(const xml::Group* group, const std::string& name)
{
    const xml::Element* element = group ? group->GetElement(name, false) : nullptr;
    return element ? TrimSpaces(element->GetValue()) : std::string();
}

std::string RequiredElementText(xml::Group* group, const std::string& name)
{
    if (!group)
        return std::string();
    return TrimSpaces(group->GetElement(name, true)->GetValue());
}

// The leading decimal digits (with an optional sign) as a 32-bit integer; 0
// when there are none or the number does not fit.
std::int32_t LeadingInt(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<std::int32_t>(value);
}

xml::Group* AddData(xml::Group* attribute, std::unique_ptr<xml::Element> data)
{
    if (attribute)
        attribute->AddElement("Data", std::move(data));
    return attribute;
}

// The three numberings of data types that stored files used over time: types
// were inserted, so a number means a different type in each generation.
constexpr std::array<const char*, 30> kDataTypes1 = {
    "DataTypeUnknown",        "DataTypeBool",           "DataTypeInt",
    "DataTypeDouble",         "DataTypeString",         "DataTypeEnum",
    "DataTypeGlobalID",       "DataTypeColor",          "DataTypeVec3",
    "DataTypeVec2",           "DataTypeQuat",           "DataTypeTimeRange",
    "DataTypeTimeReference",  "DataTypeTimeReferenceRange", "DataTypeVectorInt",
    "DataTypeVectorDouble",   "DataTypeVectorString",   "DataTypeVectorGlobalID",
    "DataTypeVectorWeightedGlobalID", "DataTypeDistribution", "DataTypeAction",
    "DataTypeAgentFilter",    "DataTypeTrip",           "DataTypeGraphItem",
    "DataTypeColorFunction",  "DataTypePair",           "DataTypeMap",
    "DataTypeSetString",      "DataTypeSetInt",         "DataTypeSetGlobalID"};

constexpr std::array<const char*, 33> kDataTypes2 = {
    "DataTypeUnknown",        "DataTypeBool",           "DataTypeInt",
    "DataTypeDouble",         "DataTypeString",         "DataTypeEnum",
    "DataTypeGlobalID",       "DataTypeColor",          "DataTypeVec3",
    "DataTypeVec2",           "DataTypeQuat",           "DataTypeBuffer",
    "DataTypeTimeRange",      "DataTypeTimeReference",  "DataTypeTimeReferenceRange",
    "DataTypeDate",           "DataTypeVectorInt",      "DataTypeVectorDouble",
    "DataTypeVectorString",   "DataTypeVectorGlobalID", "DataTypeVectorWeightedGlobalID",
    "DataTypeDistribution",   "DataTypeAction",         "DataTypeTest",
    "DataTypeAgentFilter",    "DataTypeTrip",           "DataTypeGraphItem",
    "DataTypeColorFunction",  "DataTypePair",           "DataTypeMap",
    "DataTypeSetString",      "DataTypeSetInt",         "DataTypeSetGlobalID"};

constexpr std::array<const char*, 35> kDataTypes3 = {
    "DataTypeUnknown",        "DataTypeBool",           "DataTypeInt",
    "DataTypeDouble",         "DataTypeString",         "DataTypeEnum",
    "DataTypeGlobalID",       "DataTypeColor",          "DataTypeVec3",
    "DataTypeVec2",           "DataTypeQuat",           "DataTypeBuffer",
    "DataTypeTimeRange",      "DataTypeTimeReference",  "DataTypeTimeReferenceRange",
    "DataTypeDate",           "DataTypeVectorInt",      "DataTypeVectorDouble",
    "DataTypeVectorString",   "DataTypeVectorGlobalID", "DataTypeVectorWeightedGlobalID",
    "DataTypeDistribution",   "DataTypeDistributionScheme", "DataTypeAction",
    "DataTypeTest",           "DataTypeColorScheme",    "DataTypeAgentFilter",
    "DataTypeTrip",           "DataTypeGraphItem",      "DataTypeColorFunction",
    "DataTypePair",           "DataTypeMap",            "DataTypeSetString",
    "DataTypeSetInt",         "DataTypeSetGlobalID"};

template <std::size_t N>
std::string Lookup(const std::array<const char*, N>& table, int value)
{
    if (value < 0 || static_cast<std::size_t>(value) >= N)
        return std::string();
    return table[static_cast<std::size_t>(value)];
}

}  // namespace

xml::Group* ProjectDataUpdater::FindGroup(xml::Group* group, const std::string& name)
{
    return group ? group->GetGroup(name, false) : nullptr;
}

xml::Group* ProjectDataUpdater::FindAttribute(xml::Group* objectGroup, const std::string& name)
{
    return FindGroup(FindGroup(objectGroup, "Attributes"), name);
}

std::string ProjectDataUpdater::GetObjectType(xml::Group* objectGroup)
{
    return RequiredElementText(objectGroup, "ObjectType");
}

std::string ProjectDataUpdater::GetObjectSubType(xml::Group* objectGroup)
{
    return RequiredElementText(objectGroup, "ObjectSubType");
}

void ProjectDataUpdater::GetObjectGroups(xml::Document* document, std::vector<xml::Group*>& groups)
{
    xml::Group* objects = FindGroup(document ? document->GetRoot() : nullptr, "Objects");
    if (objects)
        objects->GetGroups(groups);
}

void ProjectDataUpdater::FindObjectsOfType(xml::Document* document, const std::string& type,
                                           std::vector<xml::Group*>& groups)
{
    std::vector<xml::Group*> all;
    GetObjectGroups(document, all);
    for (xml::Group* group : all)
        if (GetObjectType(group) == type)
            groups.push_back(group);
}

void ProjectDataUpdater::FindObjectsOfTypeAndSubType(xml::Document* document, const std::string& type,
                                                     const std::string& subType, std::vector<xml::Group*>& groups)
{
    std::vector<xml::Group*> ofType;
    FindObjectsOfType(document, type, ofType);
    for (xml::Group* group : ofType)
        if (GetObjectSubType(group) == subType)
            groups.push_back(group);
}

void ProjectDataUpdater::FindObjectAttributesOfType(xml::Group* objectGroup, const std::string& dataType,
                                                    std::vector<xml::Group*>& groups)
{
    xml::Group* attributes = FindGroup(objectGroup, "Attributes");
    if (!attributes)
        return;
    std::vector<xml::Group*> all;
    attributes->GetGroups(all);
    for (xml::Group* attribute : all)
        if (ElementTextOrEmpty(attribute, "Type") == dataType)
            groups.push_back(attribute);
}

void ProjectDataUpdater::FindAttributesOfType(xml::Document* document, const std::string& dataType,
                                              std::vector<xml::Group*>& groups)
{
    std::vector<xml::Group*> objects;
    GetObjectGroups(document, objects);
    for (xml::Group* object : objects)
        FindObjectAttributesOfType(object, dataType, groups);
}

xml::Group* ProjectDataUpdater::GetSettingsGroup(xml::Document* document)
{
    return FindGroup(document ? document->GetRoot() : nullptr, "Settings");
}

xml::Group* ProjectDataUpdater::FindSettingsAttribute(xml::Document* document, const std::string& name)
{
    return FindGroup(FindGroup(GetSettingsGroup(document), "Attributes"), name);
}

xml::Group* ProjectDataUpdater::RenameGroup(xml::Group* group, const std::string& oldName, const std::string& newName)
{
    if (!group || !group->GetGroup(oldName, false))
        return nullptr;
    return group->RenameGroup(oldName, newName);
}

xml::Group* ProjectDataUpdater::AddAttribute(xml::Group* attributes, const std::string& name,
                                             const std::string& dataType)
{
    if (!attributes || name.empty())
        return nullptr;
    attributes->RemoveNode(name);
    xml::Group* attribute = attributes->AddGroup(name);
    attribute->AddElement("Type", std::make_unique<xml::Element>("Type", dataType));
    return attribute;
}

xml::Group* ProjectDataUpdater::AddBoolAttribute(xml::Group* attributes, const std::string& name, bool value)
{
    return AddData(AddAttribute(attributes, name, "DataTypeBool"), std::make_unique<xml::Element>("Data", value));
}

xml::Group* ProjectDataUpdater::AddIntAttribute(xml::Group* attributes, const std::string& name, std::int32_t value)
{
    return AddData(AddAttribute(attributes, name, "DataTypeInt"),
                   std::make_unique<xml::Element>("Data", static_cast<int>(value)));
}

xml::Group* ProjectDataUpdater::AddDoubleAttribute(xml::Group* attributes, const std::string& name, double value)
{
    return AddData(AddAttribute(attributes, name, "DataTypeDouble"), std::make_unique<xml::Element>("Data", value));
}

xml::Group* ProjectDataUpdater::AddStringAttribute(xml::Group* attributes, const std::string& name,
                                                   const std::string& value)
{
    return AddData(AddAttribute(attributes, name, "DataTypeString"), std::make_unique<xml::Element>("Data", value));
}

xml::Group* ProjectDataUpdater::AddColorAttribute(xml::Group* attributes, const std::string& name, double red,
                                                  double green, double blue, double alpha)
{
    return AddData(AddAttribute(attributes, name, "DataTypeColor"),
                   std::make_unique<xml::Element>("Data", std::vector<double>{red, green, blue, alpha}));
}

xml::Group* ProjectDataUpdater::AddDoubleVectorAttribute(xml::Group* attributes, const std::string& name,
                                                         const std::vector<double>& values)
{
    return AddData(AddAttribute(attributes, name, "DataTypeVectorDouble"),
                   std::make_unique<xml::Element>("Data", values));
}

xml::Group* ProjectDataUpdater::AddGlobalIDAttribute(xml::Group* attributes, const std::string& name,
                                                     const qx::GlobalID& id)
{
    return AddData(AddAttribute(attributes, name, "DataTypeGlobalID"),
                   std::make_unique<xml::Element>("Data", qx::GlobalIDToString(id)));
}

xml::Group* ProjectDataUpdater::AddGlobalIDVectorAttribute(xml::Group* attributes, const std::string& name,
                                                           const std::vector<qx::GlobalID>& ids)
{
    return AddData(AddAttribute(attributes, name, "DataTypeVectorGlobalID"),
                   std::make_unique<xml::Element>("Data", FormatGlobalIDList(ids)));
}

xml::Group* ProjectDataUpdater::AddEnumAttribute(xml::Group* attributes, const std::string& name,
                                                 const std::string& identifier, std::int32_t value)
{
    xml::Group* attribute = AddAttribute(attributes, name, "DataTypeEnum");
    if (!attribute)
        return nullptr;
    xml::Group* data = attribute->AddGroup("Data");
    data->AddElement("EnumString", std::make_unique<xml::Element>("EnumString", identifier));
    data->AddElement("EnumValue", std::make_unique<xml::Element>("EnumValue", static_cast<int>(value)));
    return attribute;
}

xml::Group* ProjectDataUpdater::AddWeightedGlobalIDVectorAttribute(xml::Group* attributes, const std::string& name,
                                                                   const std::vector<qx::GlobalID>& ids,
                                                                   const std::vector<double>& weights,
                                                                   const std::string& weightingKind)
{
    xml::Group* attribute = AddAttribute(attributes, name, "DataTypeVectorWeightedGlobalID");
    if (!attribute)
        return nullptr;
    xml::Group* data = attribute->AddGroup("Data");
    data->AddElement("GlobalIDs", std::make_unique<xml::Element>("GlobalIDs", FormatGlobalIDList(ids)));
    data->AddElement("Weights", std::make_unique<xml::Element>("Weights", weights));
    data->AddElement("WeightedType", std::make_unique<xml::Element>("WeightedType", weightingKind));
    return attribute;
}

void ProjectDataUpdater::ConvertEnumAttribute(xml::Group* attribute, EnumConversion convert)
{
    // Taken by value and released here, whatever happens.
    const EnumConversion callback = std::move(convert);
    xml::Group* data = FindGroup(attribute, "Data");
    xml::Element* text = data ? data->GetElement("EnumString", false) : nullptr;
    xml::Element* number = data ? data->GetElement("EnumValue", false) : nullptr;
    if (!text || !number || !callback)
        return;
    std::string identifier = TrimSpaces(text->GetValue());
    std::int32_t value = LeadingInt(TrimSpaces(number->GetValue()));
    if (!callback(&identifier, &value))
        return;
    data->AddElement("EnumString", std::make_unique<xml::Element>("EnumString", identifier));
    data->AddElement("EnumValue", std::make_unique<xml::Element>("EnumValue", static_cast<int>(value)));
}

std::string ProjectDataUpdater::DataTypeIdentifier1(int value) { return Lookup(kDataTypes1, value); }

std::string ProjectDataUpdater::DataTypeIdentifier2(int value) { return Lookup(kDataTypes2, value); }

std::string ProjectDataUpdater::DataTypeIdentifier3(int value) { return Lookup(kDataTypes3, value); }

std::string ProjectDataUpdater::FormatGlobalIDList(const std::vector<qx::GlobalID>& ids)
{
    return FormatGlobalIDVector(ids, ',', 6);
}
