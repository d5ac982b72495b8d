#include "attributes/Attribute.h"

#include <unordered_map>
#include <utility>

#include "app/Log.h"
#include "attributes/AttributeDataTypeTable.h"
#include "attributes/AttributePairData.h"
#include "attributes/AttributeValidator.h"
#include "attributes/EmptyAttributeData.h"
#include "core/Color.h"
#include "core/Date.h"
#include "core/MessageFormat.h"
#include "core/SentenceCase.h"
#include "core/TextConversion.h"
#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "attributes/WeightedGlobalIDVector.h"

namespace {

const char* const kIssueContext = "ctxAttributeIssue";
const char* const kDataTag = "Data";
const char* const kTypeTag = "Type";

struct GlobalIDHash {
    std::size_t operator()(const qx::GlobalID& id) const noexcept
    {
        std::size_t h = 1469598103934665603ull;
        for (auto b : id.bytes)
            h = (h ^ b) * 1099511628211ull;
        return h;
    }
};

}  // namespace

Attribute::Attribute(const AttributeData& prototype)
    : value(prototype.Clone()), defaultValue(prototype.Clone()), flags(GetDefaultFlags())
{
}

Attribute::Attribute(const Attribute& other)
    : value(other.value ? other.value->Clone() : nullptr),
      defaultValue(other.defaultValue ? other.defaultValue->Clone() : nullptr),
      flags(other.flags),
      changeValidator(other.changeValidator),
      changeHandler(other.changeHandler)
{
}

Attribute::Attribute(Attribute&& other) noexcept
    : value(std::move(other.value)),
      defaultValue(std::move(other.defaultValue)),
      flags(other.flags),
      changeValidator(std::move(other.changeValidator)),
      changeHandler(std::move(other.changeHandler))
{
    other.changeValidator = nullptr;
    other.changeHandler = nullptr;
}

Attribute& Attribute::operator=(const Attribute& other)
{
    if (this == &other)
        return *this;
    value = other.value ? other.value->Clone() : nullptr;
    changeValidator = other.changeValidator;
    changeHandler = other.changeHandler;
    return *this;
}

Attribute::~Attribute() = default;

// A moved-from attribute has no value; it answers as an empty one so that
// nothing dereferences null.
static const AttributeData& OrEmpty(const std::unique_ptr<AttributeData>& data)
{
    static const EmptyAttributeData S_empty;
    return data ? *data : static_cast<const AttributeData&>(S_empty);
}

int Attribute::GetDataType() const { return OrEmpty(value).GetDataType(); }

const AttributeData& Attribute::GetSpareData1() const
{
    static const EmptyAttributeData S_empty;
    return S_empty;
}

const AttributeData& Attribute::GetSpareData2() const
{
    static const EmptyAttributeData S_empty;
    return S_empty;
}

bool Attribute::SetData(const AttributeData& newValue)
{
    if (value && newValue.IsEqual(*value))
        return false;
    if (changeValidator) {
        ChangeValidator validator = changeValidator;  // the callback may replace ours
        if (!validator(*this, newValue))
            return false;
    }
    std::unique_ptr<AttributeData> snapshot;
    if (changeHandler && value)
        snapshot = value->Clone();
    if (value && newValue.GetDataType() == value->GetDataType())
        value->Copy(newValue);
    else
        value = newValue.Clone();
    if (snapshot) {
        ChangeHandler handler = changeHandler;
        handler(*this, *snapshot);
    }
    return true;
}

int Attribute::GetInt() const { return OrEmpty(value).GetInt(); }
double Attribute::GetDouble() const { return OrEmpty(value).GetDouble(); }
std::string Attribute::GetString() const { return OrEmpty(value).GetString(); }
const std::vector<int>& Attribute::GetVectorIntRef() const { return OrEmpty(value).GetVectorIntRef(); }
void Attribute::GetVectorInt(std::vector<int>& out) const { OrEmpty(value).GetVectorInt(out); }
std::vector<int> Attribute::GetVectorIntCopy() const { return OrEmpty(value).GetVectorIntCopy(); }
const std::vector<double>& Attribute::GetVectorDoubleRef() const { return OrEmpty(value).GetVectorDoubleRef(); }
void Attribute::GetVectorDouble(std::vector<double>& out) const { OrEmpty(value).GetVectorDouble(out); }
std::vector<double> Attribute::GetVectorDoubleCopy() const { return OrEmpty(value).GetVectorDoubleCopy(); }
const std::vector<std::string>& Attribute::GetVectorStringRef() const
{
    return OrEmpty(value).GetVectorStringRef();
}
void Attribute::GetVectorString(std::vector<std::string>& out) const { OrEmpty(value).GetVectorString(out); }
std::vector<std::string> Attribute::GetVectorStringCopy() const { return OrEmpty(value).GetVectorStringCopy(); }
void Attribute::GetVectorGlobalID(std::vector<qx::GlobalID>& out) const { OrEmpty(value).GetVectorGlobalID(out); }
std::vector<qx::GlobalID> Attribute::GetVectorGlobalIDCopy() const
{
    return OrEmpty(value).GetVectorGlobalIDCopy();
}
const WeightedGlobalIDVector& Attribute::GetWeightedGlobalIDVectorRef() const
{
    return OrEmpty(value).GetWeightedGlobalIDVectorRef();
}
WeightedGlobalIDVector Attribute::GetWeightedGlobalIDVector() const
{
    return OrEmpty(value).GetWeightedGlobalIDVector();
}

std::string Attribute::GetInvalidValueTitle() const { return {}; }
std::string Attribute::GetMissingValueTitle() const { return {}; }
std::string Attribute::GetWrongTypeTitle() const { return {}; }
std::string Attribute::GetWrongTypeDescription() const { return {}; }
std::string Attribute::GetDisabledObjectsTitle() const { return {}; }
std::string Attribute::GetDisabledObjectsDescription() const { return {}; }
std::string Attribute::GetNoUsableObjectsTitle() const { return {}; }
std::string Attribute::GetNoUsableObjectsDescription() const { return {}; }
std::string Attribute::GetEmptyCollectionsTitle() const { return {}; }
std::string Attribute::GetEmptyCollectionsDescription() const { return {}; }

bool Attribute::ReadDataXml(const xml::Group* group)
{
    return value && value->ReadFromXml(group, kDataTag);
}

bool Attribute::WriteDataXml(xml::Group* group) const
{
    return value && value->WriteToXml(group, kDataTag);
}

Color Attribute::GetColor() const { return OrEmpty(value).GetColor(); }
Date Attribute::GetDate() const { return OrEmpty(value).GetDate(); }
AttributePairData Attribute::GetPair() const { return OrEmpty(value).GetPair(); }
TimeRange Attribute::GetTimeRange() const { return OrEmpty(value).GetTimeRange(); }

const AttributeData& Attribute::GetData() const { return OrEmpty(value); }
const AttributeData& Attribute::GetDefaultData() const { return OrEmpty(defaultValue); }

void Attribute::SetDefaultData(const AttributeData& newDefault)
{
    defaultValue = newDefault.Clone();
}

void Attribute::SetFlags(std::uint32_t bits, bool on)
{
    flags = on ? (flags | bits) : (flags & ~bits);
}

static bool ValuesEqual(const std::unique_ptr<AttributeData>& a, const std::unique_ptr<AttributeData>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->IsEqual(*b);
}

bool Attribute::IsEqual(const Attribute& other) const
{
    return GetKey() == other.GetKey() && flags == other.flags && ValuesEqual(value, other.value) &&
           ValuesEqual(defaultValue, other.defaultValue);
}

bool Attribute::IsValueValid() const
{
    const AttributeData& data = OrEmpty(value);
    if (!HasAnyFlag(EmptyAllowed) && data.IsEmpty())
        return false;
    return data.IsValid();
}

bool Attribute::ReadXml(const xml::Group* group)
{
    if (!group) {
        std::string text = TranslateString(kIssueContext, "Unable to read attribute %1");
        zr::GlobalLog().WriteLevel(zr::kLogWarning) << FormatArg(text, GetKey()) << std::endl;
        return false;
    }
    std::string identifier;
    if (const xml::Node* node = group->FindNode(kTypeTag, false)) {
        if (const xml::Element* element = node->AsElement())
            identifier = TrimSpaces(element->GetValue());
    }
    const int stored = GetDataTypeNames().ValueFromIdentifier(identifier);
    const int expected = GetDataType();
    if (stored == expected)
        return ReadDataXml(group);
    const std::string text = FormatArgs(
        TranslateString(kIssueContext, "Data type mismatch when reading attribute %1: read %2 but expected %3"),
        {GetKey(), IntToString(stored), IntToString(expected)});
    zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
    return false;
}

bool Attribute::WriteXml(xml::Group* group) const
{
    if (!group)
        return false;
    group->AddElement(std::make_unique<xml::Element>(
        kTypeTag, GetDataTypeNames().IdentifierFromValue(GetDataType())));
    return WriteDataXml(group);
}

void Attribute::Dump(zr::Log& log, const std::string& prefix) const
{
    log << prefix << "Name=" << GetKey() << ", ID=" << IntToString(GetTypeId())
        << ", Type=" << GetDataTypeNames().IdentifierFromValue(GetDataType()) << ", Data=" << GetString()
        << std::endl;
}

std::string Attribute::GetDisplayName() const
{
    return TranslateString(GetContext(), GetName(), -1);
}

std::string Attribute::GetDisplayNameLower() const
{
    return ToLower(GetDisplayName());
}

std::string Attribute::GetDisplayNameSentenceCase() const
{
    return ToSentenceCase(GetDisplayName());
}

bool Attribute::Validate(AttributeValidator& validator, IssueSet& issues) const
{
    return validator.Validate(*this, issues);
}

void Attribute::RemoveReferencesWith(const std::function<void(AttributeData&)>& remove)
{
    if (!value || !value->HoldsObjectReferences())
        return;
    std::unique_ptr<AttributeData> candidate = value->Clone();
    remove(*candidate);
    if (value->IsEqual(*candidate))
        return;
    StoreCandidate(std::move(candidate));
}

void Attribute::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions)
{
    RemoveReferencesWith([&](AttributeData& data) { data.RemoveObjectReference(id, positions); });
}

void Attribute::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                       const std::vector<std::vector<int>>& positions)
{
    if (ids.empty())
        return;
    if (ids.size() == 1) {
        // A missing position list means "no positions", never a read past the end.
        RemoveObjectReference(ids.front(), positions.empty() ? std::vector<int>() : positions.front());
        return;
    }
    RemoveReferencesWith([&](AttributeData& data) { data.RemoveObjectReferences(ids, positions); });
}

void Attribute::RemoveObjectReferences(const std::vector<AttributeObjectReference>& references)
{
    if (references.empty())
        return;
    if (references.size() == 1) {
        RemoveObjectReference(references.front().id, {references.front().index});
        return;
    }
    std::unordered_map<qx::GlobalID, std::vector<int>, GlobalIDHash> groups(8);
    groups.max_load_factor(1.0f);
    for (const AttributeObjectReference& reference : references)
        groups[reference.id].push_back(reference.index);
    if (groups.size() == 1) {
        RemoveObjectReference(groups.begin()->first, groups.begin()->second);
        return;
    }
    std::vector<qx::GlobalID> ids;
    std::vector<std::vector<int>> positions;
    for (auto& [id, list] : groups) {
        ids.push_back(id);
        positions.push_back(std::move(list));
    }
    RemoveObjectReferences(ids, positions);
}

bool Attribute::StoreCandidate(std::unique_ptr<AttributeData> candidate)
{
    if (changeValidator) {
        ChangeValidator validator = changeValidator;
        if (!validator(*this, *candidate))
            return false;
    }
    std::unique_ptr<AttributeData> previous = std::exchange(value, std::move(candidate));
    if (changeHandler && previous) {
        ChangeHandler handler = changeHandler;
        handler(*this, *previous);
    }
    return true;
}

namespace {

void Apply(AttributeData& d, const bool& v) { d.SetBool(v); }
void Apply(AttributeData& d, const int& v) { d.SetInt(v); }
void Apply(AttributeData& d, const float& v) { d.SetDouble(static_cast<double>(v)); }
void Apply(AttributeData& d, const double& v) { d.SetDouble(v); }
void Apply(AttributeData& d, const std::string& v) { d.SetString(v); }
void Apply(AttributeData& d, const qx::GlobalID& v) { d.SetGlobalID(v); }
void Apply(AttributeData& d, const TimeRange& v) { d.SetTimeRange(v); }
void Apply(AttributeData& d, const Date& v) { d.SetDate(v); }
void Apply(AttributeData& d, const Color& v) { d.SetColor(v); }
void Apply(AttributeData& d, const Vec3d& v) { d.SetVec3(v); }
void Apply(AttributeData& d, const std::vector<int>& v) { d.SetVectorInt(v); }
void Apply(AttributeData& d, const std::vector<double>& v) { d.SetVectorDouble(v); }
void Apply(AttributeData& d, const std::vector<std::string>& v) { d.SetVectorString(v); }
void Apply(AttributeData& d, const std::vector<qx::GlobalID>& v) { d.SetVectorGlobalID(v); }
void Apply(AttributeData& d, const WeightedGlobalIDVector& v) { d.SetWeightedGlobalIDVector(v); }

}  // namespace

template <class T>
bool Attribute::SetValue(const T& newValue)
{
    std::unique_ptr<AttributeData> candidate = OrEmpty(value).Clone();
    Apply(*candidate, newValue);
    if (value && candidate->IsEqual(*value))
        return false;
    return StoreCandidate(std::move(candidate));
}

template bool Attribute::SetValue<bool>(const bool&);
template bool Attribute::SetValue<int>(const int&);
template bool Attribute::SetValue<float>(const float&);
template bool Attribute::SetValue<double>(const double&);
template bool Attribute::SetValue<std::string>(const std::string&);
template bool Attribute::SetValue<qx::GlobalID>(const qx::GlobalID&);
template bool Attribute::SetValue<TimeRange>(const TimeRange&);
template bool Attribute::SetValue<Date>(const Date&);
template bool Attribute::SetValue<Color>(const Color&);
template bool Attribute::SetValue<Vec3d>(const Vec3d&);
template bool Attribute::SetValue<std::vector<int>>(const std::vector<int>&);
template bool Attribute::SetValue<std::vector<double>>(const std::vector<double>&);
template bool Attribute::SetValue<std::vector<std::string>>(const std::vector<std::string>&);
template bool Attribute::SetValue<std::vector<qx::GlobalID>>(const std::vector<qx::GlobalID>&);
template bool Attribute::SetValue<WeightedGlobalIDVector>(const WeightedGlobalIDVector&);

zr::Log& WriteAttribute(zr::Log& log, const Attribute* attribute)
{
    if (attribute)
        log << attribute->GetString();
    else
        log << TranslateString("ctxDefault", "<null>");
    return log;
}
