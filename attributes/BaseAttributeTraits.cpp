#include "attributes/BaseAttributeTraits.h"

namespace {
const std::string& EmptyText()
{
    static const std::string S_empty;
    return S_empty;
}
}  // namespace

BaseAttributeTraits::~BaseAttributeTraits() = default;

int BaseAttributeTraits::GetTypeId() const { return -1; }
const std::string& BaseAttributeTraits::GetKey() const { return EmptyText(); }
const std::string& BaseAttributeTraits::GetContext() const { return EmptyText(); }
const std::string& BaseAttributeTraits::GetName() const { return EmptyText(); }
const void* BaseAttributeTraits::GetSpare() const { return nullptr; }
bool BaseAttributeTraits::HasFilter(int) const { return false; }
const std::shared_ptr<ObjectFilter>* BaseAttributeTraits::GetFilter(int) const { return nullptr; }
