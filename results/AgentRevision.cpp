#include "results/AgentRevision.h"

#include "results/RevisionStream.h"

namespace resultdb {

std::string AgentRevision::GetTypeName() const { return "AgentRevision"; }

void AgentRevision::WriteToStream(std::ostream& out) const { stream::WriteInt32(out, agentId_); }

bool AgentRevision::ReadFromStream(std::istream& in) { return stream::ReadInt32(in, agentId_); }

}  // namespace resultdb
