#include "model/issues/Issue.h"

#include <cctype>

#include "attributes/Attribute.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "attributes/StringVectorAttributeData.h"
#include "core/MessageFormat.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"

namespace {

const AttributeData& SharedEmptyValue()
{
    static const EmptyAttributeData S_empty;
    return S_empty;
}

const SimObject* FindObject(const Issue::ObjectStore& objects, const qx::GlobalID& id)
{
    if (!objects || id == qx::GlobalID())
        return nullptr;
    return objects->GetObjectById(id);
}

std::string UnknownText()
{
    return TranslateString("ctxDefault", "<unknown>");
}

void RemoveLeadingDot(std::string& text)
{
    if (!text.empty() && text.front() == '.')
        text.erase(0, 1);
}

}  // namespace

Issue::Issue(int code, int level) : code(code), level(level) {}

Issue::Issue(int code) : Issue(code, ERROR) {}

Issue::~Issue() = default;

void Issue::Reset(int newCode, int newLevel)
{
    ClearData();
    code = newCode;
    level = newLevel;
}

void Issue::SetData(const std::string& key, std::unique_ptr<AttributeData> value)
{
    if (!value) {
        data.erase(key);
        return;
    }
    data[key] = std::move(value);
}

void Issue::SetData(const std::string& key, const AttributeData& value)
{
    SetData(key, value.Clone());
}

void Issue::SetDataDouble(const std::string& key, double value)
{
    SetData(key, std::make_unique<DoubleAttributeData>(value));
}

void Issue::AddIntData(const std::string& key, int value)
{
    SetData(key, std::make_unique<IntAttributeData>(value));
}

void Issue::SetDataString(const std::string& key, const std::string& value)
{
    SetData(key, std::make_unique<StringAttributeData>(value));
}

void Issue::SetDataGlobalID(const std::string& key, const qx::GlobalID& value)
{
    SetData(key, std::make_unique<GlobalIDAttributeData>(value));
}

void Issue::SetDataIntVector(const std::string& key, const std::vector<int>& value)
{
    SetData(key, std::make_unique<IntVectorAttributeData>(value));
}

void Issue::SetDataDoubleVector(const std::string& key, const std::vector<double>& value)
{
    SetData(key, std::make_unique<DoubleVectorAttributeData>(value));
}

void Issue::SetDataStringVector(const std::string& key, const std::vector<std::string>& value)
{
    SetData(key, std::make_unique<StringVectorAttributeData>(value));
}

void Issue::SetDataGlobalIDVector(const std::string& key, const std::vector<qx::GlobalID>& value)
{
    SetData(key, std::make_unique<GlobalIDVectorAttributeData>(value));
}

const AttributeData& Issue::GetData(const std::string& key) const
{
    auto it = data.find(key);
    return it == data.end() ? SharedEmptyValue() : *it->second;
}

bool Issue::HasData(const std::string& key) const
{
    return GetDataType(key) != 0;
}

int Issue::GetDataType(const std::string& key) const
{
    auto it = data.find(key);
    return it == data.end() ? 0 : it->second->GetDataType();
}

void Issue::ForEachData(const std::function<void(const AttributeData&)>& visit) const
{
    for (const auto& [key, value] : data)
        visit(*value);
}

void Issue::ForEachData(const std::function<void(const std::string&, const AttributeData&)>& visit) const
{
    for (const auto& [key, value] : data)
        visit(key, *value);
}

void Issue::ClearData()
{
    data.clear();
}

void Issue::SetSubject(const qx::GlobalID& id)
{
    SetDataGlobalID("SubjectGlobalID", id);
}

void Issue::SetSubjectText(const std::string& text)
{
    SetDataString("SubjectText", text);
}

void Issue::SetAttribute(const Attribute* attribute)
{
    if (!attribute)
        return;
    SetDataString("AttributeName", attribute->GetKey());
    SetDataString("AttributeDisplayName", attribute->GetDisplayName());
}

void Issue::SetAttributePath(const std::string& path, const std::string& displayName)
{
    SetDataString("AttributePath", JoinAttributePath(path, displayName));
}

void Issue::SetAttributePath(const std::string& path)
{
    SetAttributePath(path, std::string());
}

void Issue::SetAttributeTitle(const std::string& text)
{
    SetDataString("AttributeTitle", text);
}

void Issue::SetAttributeDescription(const std::string& text)
{
    SetDataString("AttributeDescription", text);
}

void Issue::SetFileData(const std::string& description, const std::string& name)
{
    if (!description.empty())
        SetDataString("FileDescription", description);
    if (!name.empty())
        SetDataString("FileName", name);
}

void Issue::SetPathData(const std::string& description, const std::string& name)
{
    if (!description.empty())
        SetDataString("PathDescription", description);
    if (!name.empty())
        SetDataString("PathName", name);
}

std::string Issue::GetText(const std::string& key) const
{
    return GetData(key).GetString();
}

std::string Issue::GetAttributeDescription() const
{
    return GetText("AttributeDescription");
}

std::string Issue::GetAttributeLabel() const
{
    std::string path = GetText("AttributePath");
    if (path.empty())
        return TranslateString("ctxIssue", "Property");
    return path;
}

std::string Issue::GetPrefixedType(const std::string& prefix) const
{
    return GetText(prefix + "Type");
}

std::string Issue::GetPrefixedPath(const std::string& prefix) const
{
    std::string path = GetText(prefix + "Path");
    if (!path.empty())
        path += ".";
    path += ToCamelCase(GetText(prefix + "Type"), ' ');
    RemoveLeadingDot(path);
    return path;
}

std::string Issue::GetObjectName(const ObjectStore& objects, const qx::GlobalID& id) const
{
    const SimObject* object = FindObject(objects, id);
    return object ? object->GetName() : UnknownText();
}

std::string Issue::GetObjectTypeName(const ObjectStore& objects, const qx::GlobalID& id) const
{
    const SimObject* object = FindObject(objects, id);
    return object ? object->GetTypeDisplayName() : UnknownText();
}

std::string Issue::FormatReference(const ObjectStore& objects, const std::string& key) const
{
    return GetObjectName(objects, GetData(key).GetGlobalID());
}

std::string Issue::FormatReferenceList(const ObjectStore& objects, const std::string& key) const
{
    const AttributeData& value = GetData(key);
    if (value.IsEmpty())
        return std::string();
    std::string text;
    bool first = true;
    for (const qx::GlobalID& id : value.GetVectorGlobalIDCopy()) {
        if (!first)
            text += ",";
        first = false;
        text += GetObjectName(objects, id);
    }
    return text;
}

void Issue::FillSubject(const ObjectStore& objects, CompiledIssue& record) const
{
    const qx::GlobalID subject = GetData("SubjectGlobalID").GetGlobalID();
    record.SetSubjectId(subject);
    record.title = subject == qx::GlobalID() ? GetText("SubjectText") : GetObjectName(objects, subject);
}

void Issue::BuildAttributeSummary(const ObjectStore& objects, const std::string& detail,
                                  CompiledIssue& record) const
{
    FillSubject(objects, record);
    const std::string kind = record.HasSubject() ? GetObjectTypeName(objects, record.subjectId) : record.title;
    record.summary =
        FormatArgs(TranslateString("ctxIssue", "%1 property %2: %3"), {kind, GetText("AttributeDisplayName"), detail});
}

CompiledIssue Issue::Compile(const ObjectStore& objects) const
{
    CompiledIssue record;
    record.level = level;
    BuildMessage(objects, record);
    std::vector<qx::GlobalID> referenced;
    for (const auto& [key, value] : data) {
        // The append form skips a null single identifier but gives every
        // element of a list, nulls and duplicates included.
        if (value->HoldsObjectReferences())
            value->GetVectorGlobalID(referenced);
    }
    if (!referenced.empty())
        record.referencedIds = std::move(referenced);
    return record;
}

std::string JoinAttributePath(const std::string& path, const std::string& displayName)
{
    std::string result = path;
    if (!path.empty() && !displayName.empty())
        result += ".";
    if (!displayName.empty())
        result += ToCamelCase(displayName, ' ');
    RemoveLeadingDot(result);
    return result;
}

std::string ToCamelCase(const std::string& text, char separator)
{
    std::string result;
    result.reserve(text.size());
    bool wordStart = true;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == separator) {
            wordStart = true;
        } else if (std::isalpha(u)) {
            result += static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
            wordStart = false;
        } else if (std::isdigit(u)) {
            result += c;
            wordStart = true;
        } else {
            result += c;
            wordStart = false;
        }
    }
    return result;
}
