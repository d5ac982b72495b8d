#include "model/SelectionData.h"

#include <algorithm>
#include <tuple>

#include "model/SelectionComponentType.h"

namespace {

// The order of a component list: order number, then object, geometry, type,
// component index, so that equal order numbers still sort the same way.
bool ComesBefore(const SelectionItem& a, const SelectionItem& b)
{
    return std::tie(a.order, a.id.objectIndex, a.id.geometryIndex, a.id.kind, a.id.index) <
           std::tie(b.order, b.id.objectIndex, b.id.geometryIndex, b.id.kind, b.id.index);
}

}  // namespace

bool SelectionData::Record::IsEmpty() const
{
    if (own.order >= 0)
        return false;
    return std::all_of(lists.begin(), lists.end(), [](const ComponentList& list) { return list.items.empty(); });
}

int SelectionData::ListPosition(int type)
{
    if (!IsSingleComponentType(type) || type == ComponentObject)
        return -1;
    int position = 0;
    while ((2 << position) != type)
        ++position;
    return position;
}

std::uint64_t SelectionData::MemberKey(const geometry::ComponentID& id)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id.geometryIndex)) << 32) |
           static_cast<std::uint32_t>(id.index);
}

void SelectionData::Add(const SelectionItem& item, std::vector<SelectionItem>& added)
{
    const geometry::ComponentID& id = item.id;
    if (id.objectIndex == -1)
        return;
    if (id.kind == ComponentObject) {
        Record& record = records_[id.objectIndex];
        if (record.own.order >= 0)
            return;
        record.own = item;
        added.push_back(item);
        return;
    }
    const int position = ListPosition(id.kind);
    if (position < 0 || id.index < 0)
        return;
    Record& record = records_[id.objectIndex];
    ComponentList& list = record.lists[position];
    if (!list.members.insert(MemberKey(id)).second)
        return;
    list.items.insert(std::upper_bound(list.items.begin(), list.items.end(), item, ComesBefore), item);
    added.push_back(item);
}

void SelectionData::Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed)
{
    const auto found = records_.find(id.objectIndex);
    if (found == records_.end())
        return;
    Record& record = found->second;
    if (id.kind == ComponentObject) {
        if (record.own.order >= 0) {
            removed.push_back(record.own);
            record.own.order = -1;
        }
    } else if (const int position = ListPosition(id.kind); position >= 0) {
        ComponentList& list = record.lists[position];
        if (list.members.erase(MemberKey(id)) != 0) {
            const auto item = std::find_if(list.items.begin(), list.items.end(), [&](const SelectionItem& entry) {
                return entry.id.geometryIndex == id.geometryIndex && entry.id.index == id.index;
            });
            if (item != list.items.end()) {
                removed.push_back(*item);
                list.items.erase(item);
            }
        }
    }
    if (record.IsEmpty())
        records_.erase(found);
}

void SelectionData::TakeList(ComponentList& list, std::vector<SelectionItem>& removed)
{
    removed.insert(removed.end(), list.items.begin(), list.items.end());
    list.items.clear();
    list.members.clear();
}

void SelectionData::TakeLists(Record& record, int mask, std::vector<SelectionItem>& removed)
{
    for (int position = 0; position < S_listCount; ++position)
        if ((mask & (2 << position)) != 0)
            TakeList(record.lists[position], removed);
}

void SelectionData::RemoveAll(int mask, std::vector<SelectionItem>& removed)
{
    for (auto entry = records_.begin(); entry != records_.end();) {
        Record& record = entry->second;
        if ((mask & ComponentObject) != 0 && record.own.order >= 0) {
            removed.push_back(record.own);
            record.own.order = -1;
        }
        TakeLists(record, mask, removed);
        entry = record.IsEmpty() ? records_.erase(entry) : std::next(entry);
    }
}

void SelectionData::RemoveChildren(int objectIndex, int mask, std::vector<SelectionItem>& removed)
{
    const auto found = records_.find(objectIndex);
    if (found == records_.end())
        return;
    TakeLists(found->second, mask, removed);
    if (found->second.IsEmpty())
        records_.erase(found);
}

bool SelectionData::Contains(const geometry::ComponentID& id) const
{
    const auto found = records_.find(id.objectIndex);
    if (found == records_.end())
        return false;
    if (id.kind == ComponentObject)
        return found->second.own.order >= 0;
    const int position = ListPosition(id.kind);
    return position >= 0 && found->second.lists[position].members.count(MemberKey(id)) != 0;
}

bool SelectionData::IsObjectSelected(int objectIndex) const
{
    const auto found = records_.find(objectIndex);
    return found != records_.end() && found->second.own.order >= 0;
}

int SelectionData::GetCount(int mask) const
{
    int count = 0;
    ForEach(mask, [&count](const SelectionItem&) { ++count; });
    return count;
}

void SelectionData::ForEach(int mask, const std::function<void(const SelectionItem&)>& callback) const
{
    for (const auto& [index, record] : records_) {
        if ((mask & ComponentObject) != 0 && record.own.order >= 0)
            callback(record.own);
        for (int position = 0; position < S_listCount; ++position)
            if ((mask & (2 << position)) != 0)
                for (const SelectionItem& item : record.lists[position].items)
                    callback(item);
    }
}
