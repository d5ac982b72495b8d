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
    : OwnedObjectAttributeData<TripAttributeData, TripReference>(std::move(trip))
{
}

TripAttributeData::~TripAttributeData() = default;

bool TripAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = FindOwnedObjectGroup(group, tag);
    if (child == nullptr) {
        return false;
    }
    return HoldReadObject(child, ReadTripReferenceXml);
}

std::string TripAttributeData::GetString() const
{
    return TranslateString("ctxDefault", object_ ? "Trip" : "<none>");
}

}  // namespace query

template class OwnedObjectAttributeData<query::TripAttributeData, query::TripReference>;

bool SetTrip(Attribute& attribute, const query::TripReference* trip)
{
    return SetOwnedObject<query::TripAttributeData>(attribute, trip);
}
