#include "model/objects/SelectionData.h"

#include <algorithm>
#include <tuple>

#include "model/objects/SelectionComponentType.h"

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

bool SelectionData::VisitChildren(const Record& record, int mask, const ItemPredicate& visit)
{
    for (int position = 0; position < S_listCount; ++position)
        if ((mask & (2 << position)) != 0)
            for (const SelectionItem& item : record.lists[position].items)
                if (visit(item))
                    return true;
    return false;
}

bool SelectionData::VisitRecord(const Record& record, int mask, const ItemPredicate& visit)
{
    if ((mask & ComponentObject) != 0 && record.own.order >= 0 && visit(record.own))
        return true;
    return VisitChildren(record, mask, visit);
}

bool SelectionData::IsEmpty(int mask) const
{
    for (const auto& [index, record] : records_)
        if (VisitRecord(record, mask, [](const SelectionItem&) { return true; }))
            return false;
    return true;
}

int SelectionData::GetCount(int mask) const
{
    int count = 0;
    ForEach(mask, [&count](const SelectionItem&) { ++count; });
    return count;
}

int SelectionData::GetChildCount(int objectIndex, int mask) const
{
    const auto found = records_.find(objectIndex);
    if (found == records_.end())
        return 0;
    int count = 0;
    for (int position = 0; position < S_listCount; ++position)
        if ((mask & (2 << position)) != 0)
            count += static_cast<int>(found->second.lists[position].items.size());
    return count;
}

bool SelectionData::HasChildren(int objectIndex, int mask) const
{
    return GetChildCount(objectIndex, mask) > 0;
}

void SelectionData::ForEach(int mask, const ItemVisitor& callback) const
{
    for (const auto& [index, record] : records_)
        VisitRecord(record, mask, [&](const SelectionItem& item) {
            callback(item);
            return false;
        });
}

void SelectionData::ForEachObjectID(const std::function<void(int)>& callback) const
{
    for (const auto& [index, record] : records_)
        callback(index);
}

void SelectionData::ForEachChild(int objectIndex, int mask, const ItemVisitor& callback) const
{
    const auto found = records_.find(objectIndex);
    if (found == records_.end())
        return;
    VisitChildren(found->second, mask, [&](const SelectionItem& item) {
        callback(item);
        return false;
    });
}

void SelectionData::ForEachChild(int objectIndex, int mask, int geometryIndex, const ItemVisitor& callback) const
{
    ForEachChild(objectIndex, mask, [&](const SelectionItem& item) {
        if (item.id.geometryIndex == geometryIndex)
            callback(item);
    });
}

SelectionItem SelectionData::FindIf(int mask, const ItemPredicate& predicate) const
{
    SelectionItem result;
    for (const auto& [index, record] : records_) {
        const bool found = VisitRecord(record, mask, [&](const SelectionItem& item) {
            if (!predicate(item))
                return false;
            result = item;
            return true;
        });
        if (found)
            break;
    }
    return result;
}

SelectionItem SelectionData::FindChildIf(int objectIndex, int mask, int geometryIndex,
                                         const ItemPredicate& predicate) const
{
    SelectionItem result;
    const auto found = records_.find(objectIndex);
    if (found == records_.end())
        return result;
    VisitChildren(found->second, mask, [&](const SelectionItem& item) {
        if (item.id.geometryIndex != geometryIndex || !predicate(item))
            return false;
        result = item;
        return true;
    });
    return result;
}

SelectionItem SelectionData::GetFirst(int mask) const
{
    SelectionItem first;
    bool any = false;
    ForEach(mask, [&](const SelectionItem& item) {
        // Strictly smaller, so the first visited wins a tie.
        if (!any || item.order < first.order) {
            first = item;
            any = true;
        }
    });
    return first;
}
