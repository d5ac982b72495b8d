#pragma once

// Turning a stored trigger group back into a trigger of the right class.

#include <memory>

#include "model/triggers/Trigger.h"

namespace xml {
class Group;
}

/// The kind named by the group's "TriggerType"; -1 for a null group, a
/// missing element or a text that is no kind identifier.
int ReadTriggerType(const xml::Group* group);

/// A new trigger of the group's kind after it has read the group. Kinds not
/// built yet are kept as StoredTrigger, exactly as stored. Null for a null
/// group (logged), an unknown kind, or a trigger that fails to read itself.
std::unique_ptr<Trigger> ReadTrigger(const xml::Group* group);
