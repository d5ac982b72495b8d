#pragma once

// The value of an action-valued attribute (registered data type
// "DataTypeAction"): the action an object hands to agents (a portal's entry
// action, ...).
//
// Agent actions are not part of this build, so the value keeps the stored
// form of the action it was read with and writes it back exactly as it came
// (a StoredXmlAttributeData of the action kind): opening and saving a project
// keeps every action, and nothing pretends to run one. The value that holds
// nothing stands for the do-nothing action, the default of every action
// attribute, and counts as empty.

#include <memory>

#include "attributes/StoredXmlAttributeData.h"

class AgentActionAttributeData : public StoredXmlAttributeData {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    /// The do-nothing action.
    AgentActionAttributeData();

    /// True for the do-nothing action.
    bool IsEmpty() const override { return IsDefault(); }
    unsigned GetElementCount() const override { return IsDefault() ? 0u : 1u; }
    std::unique_ptr<AttributeData> Clone() const override;
};
