#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "geometry/ComponentID.h"

struct Handle;

/// A scene object's edit handles by handle kind (1024, 2048, 4096, 8192): one
/// vector of slots per kind; a slot is empty until its handle is built.
/// Iteration order over kinds is the map's and not significant.
class HandleStore {
public:
    using HandlePtr = std::shared_ptr<Handle>;
    /// Called with the handle id {objectIndex, kind, -1, slot} and the handle.
    using Visitor = std::function<void(const geometry::ComponentID&, const Handle&)>;

    /// Resizes the slots of a kind; a negative count removes the kind, a
    /// missing kind is added with `count` empty slots.
    void Resize(int kind, int count);
    /// The slot count of a kind; -1 when the kind is missing.
    int GetSlotCount(int kind) const;
    /// The handle in the slot named by the id's kind and index, or a shared
    /// empty pointer.
    const HandlePtr& Get(const geometry::ComponentID& id) const;
    /// Stores into an existing slot; false when the slot does not exist.
    bool Set(const geometry::ComponentID& id, HandlePtr handle);
    /// Empties the slot vectors of the kinds sharing a bit with the mask.
    void ClearKinds(int kindMask);
    /// Removes every kind.
    void Clear() { kinds.clear(); }
    /// Total slots of the kinds sharing a bit with the mask.
    int CountSlots(int kindMask) const;
    bool HasKindIn(int kindMask) const;
    bool IsEmpty() const { return kinds.empty(); }
    bool HasEmptySlot() const;
    /// Visits every stored handle of the kinds sharing a bit with the mask.
    void ForEachHandle(int kindMask, int objectIndex, const Visitor& visitor) const;

private:
    std::unordered_map<int, std::vector<HandlePtr>> kinds;
};
