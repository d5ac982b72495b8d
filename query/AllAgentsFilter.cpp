#include "query/AllAgentsFilter.h"

namespace query {

AllAgentsFilter::~AllAgentsFilter() = default;

std::unique_ptr<AgentFilter> AllAgentsFilter::Clone() const { return std::make_unique<AllAgentsFilter>(*this); }

int AllAgentsFilter::GetType() const { return S_Type; }

bool AllAgentsFilter::Equals(const AgentFilter& other) const { return other.GetType() == S_Type; }

}  // namespace query
