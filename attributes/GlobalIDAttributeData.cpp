#include "attributes/GlobalIDAttributeData.h"

#include <algorithm>

GlobalIDAttributeData::GlobalIDAttributeData(const qx::GlobalID& value)
    : SingleConvertableElementAttributeData<qx::GlobalID>(value)
{
}

GlobalIDAttributeData::~GlobalIDAttributeData() = default;

int GlobalIDAttributeData::GetDataType() const { return DataTypeGlobalID; }
bool GlobalIDAttributeData::IsEmpty() const { return element_ == qx::GlobalID::Nil(); }

std::unique_ptr<AttributeData> GlobalIDAttributeData::Clone() const
{
    return std::make_unique<GlobalIDAttributeData>(*this);
}

void GlobalIDAttributeData::Copy(const AttributeData& source) { SetGlobalID(source.GetGlobalID()); }

bool GlobalIDAttributeData::HoldsObjectReferences() const { return true; }

void GlobalIDAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    if (!IsEmpty()) {
        references.push_back({element_, -1});
    }
}

void GlobalIDAttributeData::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>&)
{
    if (element_ == id) {
        element_ = qx::GlobalID::Nil();
    }
}

void GlobalIDAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                                   const std::vector<std::vector<int>>&)
{
    if (std::find(ids.begin(), ids.end(), element_) != ids.end()) {
        element_ = qx::GlobalID::Nil();
    }
}

bool GlobalIDAttributeData::GetBool() const { return !IsEmpty(); }
int GlobalIDAttributeData::GetInt() const { return IsEmpty() ? 0 : 1; }
double GlobalIDAttributeData::GetDouble() const { return IsEmpty() ? 0.0 : 1.0; }
const qx::GlobalID& GlobalIDAttributeData::GetGlobalIDRef() const { return element_; }
qx::GlobalID GlobalIDAttributeData::GetGlobalID() const { return element_; }
void GlobalIDAttributeData::SetGlobalID(const qx::GlobalID& value) { element_ = value; }

void GlobalIDAttributeData::GetVectorGlobalID(std::vector<qx::GlobalID>& out) const
{
    if (!IsEmpty()) {
        out.push_back(element_);
    }
}

std::vector<qx::GlobalID> GlobalIDAttributeData::GetVectorGlobalIDCopy() const
{
    std::vector<qx::GlobalID> list;
    GetVectorGlobalID(list);
    return list;
}
