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
    AppendOwnedObjectReferences(object_.get(), references);
}

void TripAttributeData::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& /*positions*/)
{
    RemoveOwnedObjectReferences(object_.get(), {id});
}

void TripAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                               const std::vector<std::vector<int>>& /*positions*/)
{
    RemoveOwnedObjectReferences(object_.get(), ids);
}

bool TripAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = FindOwnedObjectGroup(group, tag);
    if (child == nullptr) {
        return false;
    }
    // A reference that cannot be read replaces nothing: a malformed file must
    // not wipe the reference the value holds.
    std::unique_ptr<TripReference> read = ReadTripReferenceXml(child);
    if (!read) {
        return false;
    }
    object_ = std::move(read);
    return true;
}

bool TripAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    return WriteOwnedObject(object_.get(), group, tag);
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
