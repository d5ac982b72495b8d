#pragma once

#include <memory>
#include <string>
#include <vector>

#include "attributes/OwnedObjectAttributeData.h"
#include "query/TripReference.h"

class Attribute;

namespace query {
class TripAttributeData;
}  // namespace query

// The shared members, instantiated once in the kind's .cpp.
extern template class OwnedObjectAttributeData<query::TripAttributeData, query::TripReference>;

namespace query {

/// The trip a query follows (registered data type "DataTypeTrip"); empty
/// when no trip reference is held. Validity is the template's: a reference
/// is held. The shared default is TripReference::GetDefault.
class TripAttributeData : public OwnedObjectAttributeData<TripAttributeData, TripReference> {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    TripAttributeData() = default;
    explicit TripAttributeData(std::unique_ptr<TripReference> trip);
    TripAttributeData(const TripAttributeData& other) = default;
    /// Takes the object over; `other` is empty afterwards.
    TripAttributeData(TripAttributeData&& other) noexcept = default;
    TripAttributeData& operator=(TripAttributeData&& other) noexcept = default;
    ~TripAttributeData() override;

    /// Reads the reference from the child group `tag` (ReadTripReferenceXml)
    /// and holds it. All or nothing: when the child is missing or no group,
    /// or holds no reference that can be read, the result is false and the
    /// held reference stays.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;

    /// "Trip" or "<none>", translated.
    std::string GetString() const override;
};

}  // namespace query

/// Sets `attribute` to a copy of `trip` (empty for null) through
/// Attribute::SetData and returns its answer; the caller keeps its trip.
bool SetTrip(Attribute& attribute, const query::TripReference* trip);
