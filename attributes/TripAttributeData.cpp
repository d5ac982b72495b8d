#include "attributes/TripAttributeData.h"

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/OwnedObjectAccess.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"

namespace {

// Registered while the library loads, before any value exists.
[[maybe_unused]] const int S_registeredDataType = query::TripAttributeData::S_DataType();

}  // namespace

namespace query {

const std::unique_ptr<TripReference>& TripReference::GetDefault(const AttributeData& value)
{
    return OwnedObjectOrDefault<TripAttributeData>(value, []() -> const std::unique_ptr<TripReference>& {
        static const std::unique_ptr<TripReference> S_default = std::make_unique<TripReference>();
        return S_default;
    });
}

int TripAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType("DataTypeTrip", "Trip"));
    return number;
}

TripAttributeData::TripAttributeData(std::unique_ptr<TripReference> trip)
    : UniquePtrAttributeData<TripReference>(std::move(trip))
{
}

TripAttributeData::~TripAttributeData() = default;

int TripAttributeData::GetDataType() const { return S_DataType(); }

std::unique_ptr<AttributeData> TripAttributeData::Clone() const { return std::make_unique<TripAttributeData>(*this); }

bool TripAttributeData::HoldsObjectReferences() const { return true; }

void TripAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    if (!object_) {
        return;
    }
    std::vector<qx::GlobalID> collected;
    object_->CollectReferences(collected);
    unique_ptr_attribute_detail::AppendCollectedReferences(collected, references);
}

void TripAttributeData::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& /*positions*/)
{
    if (object_) {
        object_->RemoveReference(id);
    }
}

void TripAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                               const std::vector<std::vector<int>>& /*positions*/)
{
    if (!object_) {
        return;
    }
    for (const qx::GlobalID& id : ids) {
        object_->RemoveReference(id);
    }
}

bool TripAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    const xml::Node* child = group->FindNode(tag, false);
    if (child == nullptr || child->AsGroup() == nullptr) {
        return false;
    }
    object_ = ReadTripReferenceXml(child->AsGroup());
    return object_ != nullptr;
}

bool TripAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (!object_ || group == nullptr || tag.empty()) {
        return false;
    }
    xml::Group* child = group->AddGroupNode(std::make_unique<xml::Group>(tag));
    return child != nullptr && object_->WriteXml(child);
}

std::string TripAttributeData::GetString() const
{
    return TranslateString("ctxDefault", object_ ? "Trip" : "<none>");
}

}  // namespace query

bool SetTrip(Attribute& attribute, const query::TripReference* trip)
{
    return SetOwnedObject<query::TripAttributeData>(attribute, trip);
}
