#include "attributes/GenericPairAttributeData.h"

#include <memory>

#include "attributes/AttributeDataTypeTable.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

const std::string kFirstGroup = "First";
const std::string kSecondGroup = "Second";
const std::string kTypeElement = "Type";
const std::string kDataTag = "Data";

bool WriteHalf(xml::Group& pairGroup, const std::string& name, const AttributeData& half)
{
    xml::Group* group = pairGroup.AddGroup(name);
    if (group == nullptr) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(
        kTypeElement, GetDataTypeNames().IdentifierFromValue(half.GetDataType())));
    return half.WriteToXml(group, kDataTag);
}

// Reads into a clone so that a half that fails to read leaves the pair as it was.
bool ReadHalf(const xml::Group& pairGroup, const std::string& name, const AttributeData& half,
              std::unique_ptr<AttributeData>& result)
{
    result = half.Clone();
    return result->ReadFromXml(pairGroup.GetGroup(name, false), kDataTag);
}

}  // namespace

GenericPairAttributeData::GenericPairAttributeData(const AttributeData& first, const AttributeData& second)
    : SingleElementAttributeData<AttributePairData>(AttributePairData(first, second))
{
}

GenericPairAttributeData::GenericPairAttributeData(const GenericPairAttributeData& other)
    : SingleElementAttributeData<AttributePairData>(other)
{
}

GenericPairAttributeData::~GenericPairAttributeData() = default;

int GenericPairAttributeData::GetDataType() const { return DataTypePair; }

bool GenericPairAttributeData::IsValid() const
{
    return element_.HasFirst() && element_.HasSecond() && element_.GetFirst().IsValid() &&
           element_.GetSecond().IsValid();
}

bool GenericPairAttributeData::IsEmpty() const
{
    return !element_.HasFirst() || !element_.HasSecond() || element_.GetFirst().IsEmpty() ||
           element_.GetSecond().IsEmpty();
}

bool GenericPairAttributeData::IsSingleElement() const { return false; }

std::unique_ptr<AttributeData> GenericPairAttributeData::Clone() const
{
    return std::make_unique<GenericPairAttributeData>(*this);
}

void GenericPairAttributeData::Copy(const AttributeData& source)
{
    const AttributePairData& other = source.GetPairRef();
    if (&other == &element_) {
        return;
    }
    // Each half keeps its own kind: a present half takes the other's value the
    // way its kind converts, an absent one becomes a copy of the other's.
    if (element_.HasFirst()) {
        std::unique_ptr<AttributeData> first = element_.GetFirst().Clone();
        first->Copy(other.GetFirst());
        element_.SetFirst(*first);
    } else if (other.HasFirst()) {
        element_.SetFirst(other.GetFirst());
    }
    if (element_.HasSecond()) {
        std::unique_ptr<AttributeData> second = element_.GetSecond().Clone();
        second->Copy(other.GetSecond());
        element_.SetSecond(*second);
    } else if (other.HasSecond()) {
        element_.SetSecond(other.GetSecond());
    }
    InvalidateReferences();
}

bool GenericPairAttributeData::HoldsObjectReferences() const
{
    return (element_.HasFirst() && element_.GetFirst().HoldsObjectReferences()) ||
           (element_.HasSecond() && element_.GetSecond().HoldsObjectReferences());
}

void GenericPairAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    if (!referenceCacheValid_) {
        referenceCache_.clear();
        std::vector<AttributeObjectReference> found;
        if (element_.HasFirst()) {
            element_.GetFirst().GetObjectReferences(found);
        }
        for (const AttributeObjectReference& reference : found) {
            referenceCache_.emplace_back(0, reference);
        }
        found.clear();
        if (element_.HasSecond()) {
            element_.GetSecond().GetObjectReferences(found);
        }
        for (const AttributeObjectReference& reference : found) {
            referenceCache_.emplace_back(1, reference);
        }
        referenceCacheValid_ = true;
    }
    for (const auto& record : referenceCache_) {
        references.push_back(record.second);
    }
}

bool GenericPairAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty() || !element_.HasFirst() || !element_.HasSecond()) {
        return false;
    }
    const xml::Group* pairGroup = group->GetGroup(tag, false);
    if (pairGroup == nullptr) {
        return false;
    }
    std::unique_ptr<AttributeData> first;
    std::unique_ptr<AttributeData> second;
    if (!ReadHalf(*pairGroup, kFirstGroup, element_.GetFirst(), first) ||
        !ReadHalf(*pairGroup, kSecondGroup, element_.GetSecond(), second)) {
        return false;
    }
    element_.SetFirst(*first);
    element_.SetSecond(*second);
    InvalidateReferences();
    return true;
}

bool GenericPairAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    xml::Group* pairGroup = group->AddGroup(tag);
    if (pairGroup == nullptr || !element_.HasFirst() || !element_.HasSecond()) {
        return false;
    }
    return WriteHalf(*pairGroup, kFirstGroup, element_.GetFirst()) &&
           WriteHalf(*pairGroup, kSecondGroup, element_.GetSecond());
}

std::string GenericPairAttributeData::GetString() const
{
    return "[" + element_.GetFirst().GetString() + "," + element_.GetSecond().GetString() + "]";
}

const AttributePairData& GenericPairAttributeData::GetPairRef() const { return element_; }
AttributePairData GenericPairAttributeData::GetPair() const { return element_; }

void GenericPairAttributeData::SetPair(const AttributePairData& value)
{
    if (&value != &element_) {
        element_ = value;
    }
    InvalidateReferences();
}

void GenericPairAttributeData::InvalidateReferences()
{
    referenceCache_.clear();
    referenceCacheValid_ = false;
}
