#pragma once

// The transition kinds by identifier, and the reader that builds a
// transition from its XML group.

#include <memory>

#include "core/EnumNameTable.h"

namespace xml {
class Group;
}

namespace query {

class Transition;

/// Kinds of transition (context "ctxTransitionType"), built on first use;
/// an identifier it lacks maps to -1.
const EnumNameTable& GetTransitionKindNameTable();

/// A new transition of the kind that the group's "TransitionType" names,
/// after it has read the group; null for a null group, a kind not in the
/// table or not built yet, or a transition that fails to read itself.
std::unique_ptr<Transition> ReadTransitionXml(const xml::Group* group);

}  // namespace query
