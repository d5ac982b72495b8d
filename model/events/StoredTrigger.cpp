#include "model/events/StoredTrigger.h"

#include "attributes/StoredXmlContent.h"
#include "core/xml/Group.h"

StoredTrigger::StoredTrigger(Type type) : type_(type), stored_(std::make_unique<xml::Group>("Trigger")) {}

StoredTrigger::StoredTrigger(const StoredTrigger& other)
    : Trigger(other), type_(other.type_), stored_(other.stored_->Clone())
{
}

StoredTrigger::~StoredTrigger() = default;

std::unique_ptr<Trigger> StoredTrigger::Clone() const
{
    return std::make_unique<StoredTrigger>(*this);
}

bool StoredTrigger::Equals(const Trigger& other) const
{
    const auto* stored = dynamic_cast<const StoredTrigger*>(&other);
    return stored != nullptr && Trigger::Equals(other) && SameXmlContent(*stored_, *stored->stored_);
}

bool StoredTrigger::ReadXml(const xml::Group* group)
{
    if (!Trigger::ReadXml(group))
        return false;
    auto copy = std::make_unique<xml::Group>("Trigger");
    CopyXmlContent(*group, *copy);
    stored_ = std::move(copy);
    return true;
}

bool StoredTrigger::WriteXml(xml::Group* group) const
{
    if (group == nullptr)
        return false;
    // The base's elements first, so a trigger made in code writes its kind;
    // the stored copy then restores every element exactly as read.
    Trigger::WriteXml(group);
    CopyXmlContent(*stored_, *group);
    return true;
}
