#include "engine/network/History.h"

void History::Add(std::int32_t id)
{
    if (id < 0)
        return;
    ++counts_[id];
}

std::int32_t History::GetCount(std::int32_t id) const
{
    const auto found = counts_.find(id);
    return found == counts_.end() ? 0 : found->second;
}
