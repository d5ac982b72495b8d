#include "model/objects/HandleStore.h"

#include "model/objects/Handle.h"

void HandleStore::Resize(int kind, int count)
{
    if (count < 0) {
        kinds.erase(kind);
        return;
    }
    kinds[kind].resize(static_cast<size_t>(count));
}

int HandleStore::GetSlotCount(int kind) const
{
    auto it = kinds.find(kind);
    return it == kinds.end() ? -1 : static_cast<int>(it->second.size());
}

const HandleStore::HandlePtr& HandleStore::Get(const geometry::ComponentID& id) const
{
    static const HandlePtr S_empty;
    auto it = kinds.find(id.kind);
    if (it == kinds.end() || id.index < 0 || static_cast<size_t>(id.index) >= it->second.size()) {
        return S_empty;
    }
    return it->second[static_cast<size_t>(id.index)];
}

bool HandleStore::Set(const geometry::ComponentID& id, HandlePtr handle)
{
    auto it = kinds.find(id.kind);
    if (it == kinds.end() || id.index < 0 || static_cast<size_t>(id.index) >= it->second.size()) {
        return false;
    }
    it->second[static_cast<size_t>(id.index)] = std::move(handle);
    return true;
}

void HandleStore::ClearKinds(int kindMask)
{
    for (auto& [kind, slots] : kinds) {
        if ((kind & kindMask) != 0) {
            slots.clear();
        }
    }
}

int HandleStore::CountSlots(int kindMask) const
{
    int total = 0;
    for (const auto& [kind, slots] : kinds) {
        if ((kind & kindMask) != 0) {
            total += static_cast<int>(slots.size());
        }
    }
    return total;
}

bool HandleStore::HasKindIn(int kindMask) const
{
    for (const auto& entry : kinds) {
        if ((entry.first & kindMask) != 0) {
            return true;
        }
    }
    return false;
}

bool HandleStore::HasEmptySlot() const
{
    for (const auto& entry : kinds) {
        for (const auto& slot : entry.second) {
            if (!slot) {
                return true;
            }
        }
    }
    return false;
}

void HandleStore::ForEachHandle(int kindMask, int objectIndex, const Visitor& visitor) const
{
    for (const auto& [kind, slots] : kinds) {
        if ((kind & kindMask) == 0) {
            continue;
        }
        for (size_t j = 0; j < slots.size(); ++j) {
            if (slots[j]) {
                visitor(geometry::ComponentID(objectIndex, kind, -1, static_cast<int>(j)), *slots[j]);
            }
        }
    }
}
