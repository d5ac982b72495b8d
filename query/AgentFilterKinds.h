#pragma once

// The agent-filter kinds by identifier, and the reader that builds a filter
// from its XML group.

#include <memory>

#include "core/EnumNameTable.h"

namespace xml {
class Group;
}

namespace query {

class AgentFilter;

/// Kinds of agent filter (context "ctxFilterType"), built on first use. It
/// has no default value: an identifier it lacks maps to -1. Only the kinds
/// built so far are listed.
const EnumNameTable& GetAgentFilterKindNameTable();

/// A new filter of the kind that the group's "AgentFilterType" names, after
/// it has read the group; null for a null group, an unknown kind, or a
/// filter that fails to read itself.
std::unique_ptr<AgentFilter> ReadAgentFilterXml(const xml::Group* group);

}  // namespace query
