#include "results/IdSet.h"

#include <algorithm>
#include <iterator>

namespace resultdb {

IdSet IdSet::IdSetFromVector(std::vector<std::int32_t>&& ids)
{
    IdSet set;
    set.ids_ = std::move(ids);
    std::sort(set.ids_.begin(), set.ids_.end());
    set.ids_.erase(std::unique(set.ids_.begin(), set.ids_.end()), set.ids_.end());
    return set;
}

IdSet IdSet::FromVector(const std::vector<std::int32_t>& ids)
{
    return IdSetFromVector(std::vector<std::int32_t>(ids));
}

IdSet IdSet::IdSetFromSpans(const std::vector<IdFrameSpan>& spans)
{
    std::vector<std::int32_t> ids;
    ids.reserve(spans.size());
    for (const auto& span : spans)
        ids.push_back(span.GetId());
    return IdSetFromVector(std::move(ids));
}

bool IdSet::Contains(std::int32_t id) const
{
    return std::binary_search(ids_.begin(), ids_.end(), id);
}

IdSet IdSet::Difference(const IdSet& other) const
{
    std::vector<std::int32_t> out;
    std::set_difference(ids_.begin(), ids_.end(), other.ids_.begin(), other.ids_.end(), std::back_inserter(out));
    return IdSetFromVector(std::move(out));
}

IdSet IdSet::Intersection(const IdSet& other) const
{
    std::vector<std::int32_t> out;
    std::set_intersection(ids_.begin(), ids_.end(), other.ids_.begin(), other.ids_.end(), std::back_inserter(out));
    return IdSetFromVector(std::move(out));
}

IdSet IdSet::Union(const IdSet& other) const
{
    std::vector<std::int32_t> out;
    std::set_union(ids_.begin(), ids_.end(), other.ids_.begin(), other.ids_.end(), std::back_inserter(out));
    return IdSetFromVector(std::move(out));
}

IdSet IdSet::SymmetricDifference(const IdSet& other) const
{
    std::vector<std::int32_t> out;
    std::set_symmetric_difference(ids_.begin(), ids_.end(), other.ids_.begin(), other.ids_.end(),
                                  std::back_inserter(out));
    return IdSetFromVector(std::move(out));
}

}  // namespace resultdb
