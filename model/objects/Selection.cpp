#include "model/objects/Selection.h"

#include <utility>

#include "model/objects/ObjectDB.h"
#include "model/objects/SelectionChangeMsg.h"
#include "model/objects/SelectionModeChangeMsg.h"
#include "model/objects/SimObject.h"

Selection::Selection(ObjectDB* owner) : owner_(owner) {}

// ---- Conversions ------------------------------------------------------------------

geometry::ComponentID Selection::ToComponentID(int objectIndex)
{
    return ComponentID(objectIndex, ComponentObject, -1, -1);
}

geometry::ComponentID Selection::ToComponentID(const SimObject* object)
{
    return object ? ToComponentID(object->GetIndex()) : ComponentID();
}

Selection::ComponentIDs Selection::ToComponentID(const Indexes& objectIndexes)
{
    ComponentIDs ids;
    ids.reserve(objectIndexes.size());
    for (const int index : objectIndexes)
        ids.push_back(ToComponentID(index));
    return ids;
}

Selection::ComponentIDs Selection::ToComponentID(const Objects& objects)
{
    ComponentIDs ids;
    ids.reserve(objects.size());
    for (const SimObject* object : objects)
        ids.push_back(ToComponentID(object));
    return ids;
}

Selection::ComponentIDs Selection::ToComponentID(const Items& items)
{
    ComponentIDs ids;
    ids.reserve(items.size());
    for (const SelectionItem& item : items)
        ids.push_back(item.id);
    return ids;
}

SelectionItem Selection::MakeItem(const ComponentID& id)
{
    return SelectionItem(id, ++orderCounter_);
}

SelectionItem Selection::MakeItem(int objectIndex)
{
    return MakeItem(ToComponentID(objectIndex));
}

SelectionItem Selection::MakeItem(const SimObject* object)
{
    return object ? MakeItem(object->GetIndex()) : SelectionItem(ComponentID(), -1);
}

Selection::Items Selection::MakeItem(const Indexes& objectIndexes)
{
    Items items;
    items.reserve(objectIndexes.size());
    for (const int index : objectIndexes)
        items.push_back(MakeItem(index));
    return items;
}

Selection::Items Selection::MakeItem(const Objects& objects)
{
    Items items;
    items.reserve(objects.size());
    for (const SimObject* object : objects)
        items.push_back(MakeItem(object));
    return items;
}

Selection::Items Selection::MakeItem(const ComponentIDs& ids)
{
    Items items;
    items.reserve(ids.size());
    for (const ComponentID& id : ids)
        items.push_back(MakeItem(id));
    return items;
}

// ---- Publishing ---------------------------------------------------------------------

SelectionChangePtr Selection::Publish(Items added, Items removed)
{
    if (added.empty() && removed.empty())
        return MakeSelectionData();
    SelectionChangePtr change = MakeSelectionData(std::move(added), std::move(removed));
    SendChange(change);
    return change;
}

void Selection::SendChange(const SelectionChangePtr& change)
{
    if (owner_ != nullptr && !changeMessagesBlocked_)
        owner_->SendMsg(SelectionChangeMsg(this, change));
}

void Selection::SendModeChange(int previousMode)
{
    if (owner_ != nullptr)
        owner_->SendMsg(SelectionModeChangeMsg(this, previousMode));
}

void Selection::SetMode(int mode)
{
    if (mode == mode_)
        return;
    const int previous = std::exchange(mode_, mode);
    SendModeChange(previous);
}

void Selection::EnterObjectMode()
{
    SetMode(S_componentMaskObjectMode);
}

void Selection::RemoveOrphanedComponents(Items& removed, std::size_t first)
{
    // Only objects the edit really unselected are in the list; the loop stops
    // at the current end, since what it appends are components, not objects.
    const std::size_t end = removed.size();
    for (std::size_t i = first; i < end; ++i)
        if (removed[i].id.kind == ComponentObject)
            data_.RemoveChildren(removed[i].id.objectIndex, S_componentMaskGeometry, removed);
}

// ---- Add ----------------------------------------------------------------------------------

SelectionChangePtr Selection::AddMade(const Items& items)
{
    Items added;
    for (const SelectionItem& item : items)
        data_.Add(item, added);
    return Publish(std::move(added), {});
}

SelectionChangePtr Selection::Add(int objectIndex) { return AddMade({MakeItem(objectIndex)}); }
SelectionChangePtr Selection::Add(const SimObject* object) { return AddMade({MakeItem(object)}); }
SelectionChangePtr Selection::Add(const ComponentID& id) { return AddMade({MakeItem(id)}); }
SelectionChangePtr Selection::Add(const Indexes& objectIndexes) { return AddMade(MakeItem(objectIndexes)); }
SelectionChangePtr Selection::Add(const ComponentIDs& ids) { return AddMade(MakeItem(ids)); }
SelectionChangePtr Selection::AddItem(const SelectionItem& item) { return AddMade({item}); }
SelectionChangePtr Selection::AddItems(const Items& items) { return AddMade(items); }

// ---- Remove --------------------------------------------------------------------------------

SelectionChangePtr Selection::RemoveIds(const ComponentIDs& ids)
{
    Items removed;
    for (const ComponentID& id : ids)
        data_.Remove(id, removed);
    RemoveOrphanedComponents(removed);
    return Publish({}, std::move(removed));
}

SelectionChangePtr Selection::Remove(int objectIndex) { return RemoveIds({ToComponentID(objectIndex)}); }
SelectionChangePtr Selection::Remove(const SimObject* object) { return RemoveIds({ToComponentID(object)}); }
SelectionChangePtr Selection::Remove(const ComponentID& id) { return RemoveIds({id}); }
SelectionChangePtr Selection::Remove(const Indexes& objectIndexes) { return RemoveIds(ToComponentID(objectIndexes)); }
SelectionChangePtr Selection::Remove(const ComponentIDs& ids) { return RemoveIds(ids); }
SelectionChangePtr Selection::Remove(const Items& items) { return RemoveIds(ToComponentID(items)); }

// ---- Toggle --------------------------------------------------------------------------------

SelectionChangePtr Selection::ToggleIds(const ComponentIDs& ids)
{
    Items added;
    Items removed;
    for (const ComponentID& id : ids) {
        if (data_.Contains(id))
            data_.Remove(id, removed);
        else
            data_.Add(MakeItem(id), added);
    }
    RemoveOrphanedComponents(removed);
    return Publish(std::move(added), std::move(removed));
}

SelectionChangePtr Selection::Toggle(int objectIndex) { return ToggleIds({ToComponentID(objectIndex)}); }
SelectionChangePtr Selection::Toggle(const SimObject* object) { return ToggleIds({ToComponentID(object)}); }
SelectionChangePtr Selection::Toggle(const ComponentID& id) { return ToggleIds({id}); }
SelectionChangePtr Selection::Toggle(const Indexes& objectIndexes) { return ToggleIds(ToComponentID(objectIndexes)); }
SelectionChangePtr Selection::Toggle(const ComponentIDs& ids) { return ToggleIds(ids); }
SelectionChangePtr Selection::Toggle(const Items& items) { return ToggleIds(ToComponentID(items)); }

// ---- Set --------------------------------------------------------------------------------------

SelectionChangePtr Selection::SetItems(int mask, const Items& items, bool onlyMaskTypes)
{
    Items removed;
    data_.RemoveAll(mask, removed);
    RemoveOrphanedComponents(removed);
    Items added;
    for (const SelectionItem& item : items)
        if (!onlyMaskTypes || (item.id.kind & mask) != 0)
            data_.Add(item, added);
    return Publish(std::move(added), std::move(removed));
}

SelectionChangePtr Selection::Set(int mask, int objectIndex) { return SetItems(mask, {MakeItem(objectIndex)}, false); }
SelectionChangePtr Selection::Set(int mask, const SimObject* object) { return SetItems(mask, {MakeItem(object)}, false); }
SelectionChangePtr Selection::Set(int mask, const ComponentID& id) { return SetItems(mask, {MakeItem(id)}, false); }
SelectionChangePtr Selection::Set(int mask, const Indexes& objectIndexes)
{
    return SetItems(mask, MakeItem(objectIndexes), true);
}
SelectionChangePtr Selection::Set(int mask, const ComponentIDs& ids) { return SetItems(mask, MakeItem(ids), true); }

SelectionChangePtr Selection::SetObjectItems(const Items& items)
{
    EnterObjectMode();
    return SetItems(S_componentMaskObjectMode, items, true);
}

SelectionChangePtr Selection::SetObject(int objectIndex)
{
    EnterObjectMode();
    return SetItems(S_componentMaskObjectMode, {MakeItem(objectIndex)}, false);
}

SelectionChangePtr Selection::SetObject(const SimObject* object)
{
    EnterObjectMode();
    return SetItems(S_componentMaskObjectMode, {MakeItem(object)}, false);
}

SelectionChangePtr Selection::SetObjects(const Indexes& objectIndexes)
{
    return SetObjectItems(MakeItem(objectIndexes));
}

// ---- Clear ------------------------------------------------------------------------------------

SelectionChangePtr Selection::Clear(int mask)
{
    Items removed;
    data_.RemoveAll(mask, removed);
    RemoveOrphanedComponents(removed);
    return Publish({}, std::move(removed));
}

SelectionChangePtr Selection::ClearComponents(int objectIndex)
{
    Items removed;
    data_.RemoveChildren(objectIndex, S_componentMaskGeometry, removed);
    return Publish({}, std::move(removed));
}

SelectionChangePtr Selection::ClearComponents(const SimObject* object)
{
    return object ? ClearComponents(object->GetIndex()) : MakeSelectionData();
}

// ---- Recorded changes ----------------------------------------------------------------------------
// A recorded change already lists the orphaned components it removed, so
// neither direction runs that step again.

void Selection::ApplyChange(const SelectionChangePtr& change)
{
    if (!change)
        return;
    Items removed;
    for (const SelectionItem& item : change->removed)
        data_.Remove(item.id, removed);
    Items added;
    for (const SelectionItem& item : change->added)
        data_.Add(item, added);
    Publish(std::move(added), std::move(removed));
}

void Selection::RevertChange(const SelectionChangePtr& change)
{
    if (!change)
        return;
    Items removed;
    for (const SelectionItem& item : change->added)
        data_.Remove(item.id, removed);
    Items added;
    for (const SelectionItem& item : change->removed)
        data_.Add(item, added);
    Publish(std::move(added), std::move(removed));
}

// ---- Membership -------------------------------------------------------------------------------------

bool Selection::IsSelected(int objectIndex) const
{
    return data_.IsObjectSelected(objectIndex);
}

bool Selection::IsSelected(const SimObject* object) const
{
    return object != nullptr && IsSelected(object->GetIndex());
}

bool Selection::IsSelected(const ComponentID& id) const
{
    return data_.Contains(id);
}
