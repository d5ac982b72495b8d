#include "query/TripReference.h"

#include <string>

#include "app/IdentifierText.h"
#include "attributes/OwnedObjectAccess.h"
#include "attributes/TripAttributeData.h"
#include "core/GlobalIDText.h"
#include "core/xml/Element.h"
#include "core/xml/ElementReaders.h"
#include "core/xml/Group.h"

namespace query {

namespace {

constexpr const char* kTypeTag = "Type";
constexpr const char* kTripIdTag = "TripID";
constexpr const char* kTripTag = "Trip";
constexpr const char* kNodeIdsTag = "NodeIDs";

// The form of a trip without nodes, as written for a kind-1 reference that
// holds no trip.
void WriteDefaultTrip(xml::Group& trip)
{
    trip.AddElement(std::make_unique<xml::Element>(kNodeIdsTag, "[]"));
    trip.AddElement(std::make_unique<xml::Element>("StartNodeType", "NodeTypeEntering"));
    trip.AddElement(std::make_unique<xml::Element>("EndNodeType", "NodeTypeExiting"));
}

}  // namespace

TripReference::TripReference(const qx::GlobalID& id) : kind_(S_KindNamed), referencedID_(id) {}

TripReference::TripReference(int kind, const qx::GlobalID& id) : kind_(kind), referencedID_(id) {}

TripReference::~TripReference() = default;

const std::unique_ptr<TripReference>& TripReference::GetDefault(const AttributeData& value)
{
    return OwnedObjectOrDefault<TripAttributeData>(value, []() -> const std::unique_ptr<TripReference>& {
        static const std::unique_ptr<TripReference> S_default = std::make_unique<TripReference>();
        return S_default;
    });
}

std::unique_ptr<TripReference> TripReference::Clone() const { return std::make_unique<TripReference>(*this); }

bool TripReference::Equals(const TripReference& other) const
{
    if (kind_ != other.kind_) {
        return false;
    }
    if (kind_ == S_KindOwned) {
        return true;  // neither holds a trip
    }
    return referencedID_ == other.referencedID_;
}

void TripReference::CollectReferences(std::vector<qx::GlobalID>& ids) const
{
    if (kind_ == S_KindNamed && referencedID_ != qx::GlobalID::Nil()) {
        ids.push_back(referencedID_);
    }
}

bool TripReference::RemoveReference(const qx::GlobalID& id)
{
    if (referencedID_ == qx::GlobalID::Nil() || referencedID_ != id) {
        return false;
    }
    referencedID_ = qx::GlobalID::Nil();
    return true;
}

bool TripReference::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(kTypeTag, kind_));
    if (kind_ == S_KindNamed) {
        group->AddElement(std::make_unique<xml::Element>(kTripIdTag, qx::GlobalIDToString(referencedID_)));
    } else if (kind_ == S_KindOwned) {
        WriteDefaultTrip(*group->AddGroup(kTripTag));
    }
    return true;
}

std::unique_ptr<TripReference> ReadTripReferenceXml(const xml::Group* group)
{
    if (group == nullptr) {
        return nullptr;
    }
    const int kind = xml::GetElementValueOr(*group, kTypeTag, -1, false);
    if (kind == -1) {
        return nullptr;
    }
    if (kind == TripReference::S_KindNamed) {
        const std::string text = xml::GetElementValueOr(*group, kTripIdTag, "", false);
        return std::unique_ptr<TripReference>(
            new TripReference(kind, ParseGlobalID(text, qx::GlobalID::Nil())));
    }
    if (kind == TripReference::S_KindOwned) {
        const xml::Group* trip = group->GetGroup(kTripTag, false);
        if (trip == nullptr) {
            return nullptr;
        }
        std::vector<qx::GlobalID> nodes;
        ParseGlobalIDList(xml::GetElementValueOr(*trip, kNodeIdsTag, "", false), ',', qx::GlobalID::Nil(), nodes);
        if (!nodes.empty()) {
            return nullptr;
        }
    }
    return std::unique_ptr<TripReference>(new TripReference(kind, qx::GlobalID::Nil()));
}

}  // namespace query
