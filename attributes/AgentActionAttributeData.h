#pragma once

// The value of an action-valued attribute (registered data type
// "DataTypeAction"): the action an object hands to agents (a portal's entry
// action, ...).
//
// Agent actions are not part of this build, so the value cannot hold a real
// action yet. It keeps the stored form of the action it was read with,
// unread, and writes it back exactly as it came: opening and saving a project
// keeps every action, and nothing pretends to run one. The value that holds
// nothing stands for the do-nothing action, the default of every action
// attribute.

#include <memory>
#include <string>

#include "attributes/AttributeData.h"

namespace xml {
class Node;
}

class AgentActionAttributeData : public AttributeData {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    /// The do-nothing action.
    AgentActionAttributeData();
    AgentActionAttributeData(const AgentActionAttributeData& other);
    ~AgentActionAttributeData() override;

    int GetDataType() const override;
    /// Same kind and the same stored form (both empty counts as equal).
    bool IsEqual(const AttributeData& other) const override;
    /// Always usable: a stored action is checked once actions can be read.
    bool IsValid() const override { return true; }
    /// True for the do-nothing action.
    bool IsEmpty() const override { return stored_ == nullptr; }
    unsigned GetElementCount() const override { return IsEmpty() ? 0u : 1u; }
    std::unique_ptr<AttributeData> Clone() const override;
    /// The other's stored form when it is an action value, else empty.
    void Copy(const AttributeData& source) override;

    /// False for a null group or an empty tag. A missing child reads as the
    /// do-nothing action; any other child is kept as it is.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Writes the kept child back under `tag`; nothing for the do-nothing
    /// action (any old child `tag` is removed).
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// "Action" when an action is kept, else empty.
    std::string GetString() const override;

    /// The kept stored form; null for the do-nothing action.
    const xml::Node* GetStoredForm() const { return stored_.get(); }

private:
    std::unique_ptr<xml::Node> stored_;
};
