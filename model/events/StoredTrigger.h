#pragma once

// A trigger of a kind whose behaviour this build does not have yet (anything
// but the time triggers), kept exactly as the project file held it, so that
// opening and saving a project never loses it. It cannot say when it fires:
// an event it starts has no start time that can be planned.

#include <memory>

#include "model/events/Trigger.h"

namespace xml {
class Group;
}

class StoredTrigger : public Trigger {
public:
    explicit StoredTrigger(Type type);
    StoredTrigger(const StoredTrigger& other);
    ~StoredTrigger() override;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return type_; }
    /// Same kind and the same stored content.
    bool Equals(const Trigger& other) const override;

    /// The base's cooldown, and a copy of every child of `group`.
    bool ReadXml(const xml::Group* group) override;
    /// The stored children as read ("TriggerType" and "CooldownSeconds"
    /// included).
    bool WriteXml(xml::Group* group) const override;

private:
    Type type_;
    std::unique_ptr<xml::Group> stored_;
};
