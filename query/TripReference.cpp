#include "query/TripReference.h"

namespace query {

TripReference::TripReference(const qx::GlobalID& id) : kind_(S_KindNamed), referencedID_(id) {}

TripReference::~TripReference() = default;

std::unique_ptr<TripReference> TripReference::Clone() const { return std::make_unique<TripReference>(*this); }

bool TripReference::Equals(const TripReference& other) const
{
    return kind_ == other.kind_ && referencedID_ == other.referencedID_;
}

void TripReference::CollectReferences(std::vector<qx::GlobalID>& ids) const
{
    if (referencedID_ != qx::GlobalID::Nil()) {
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

bool TripReference::WriteXml(xml::Group* /*group*/) const { return false; }

std::unique_ptr<TripReference> ReadTripReferenceXml(const xml::Group* /*group*/) { return nullptr; }

}  // namespace query
