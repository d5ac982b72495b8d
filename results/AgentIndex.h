#pragma once

// The index of a frame from an agent (or elevator) ID to its record
// position: an open-addressing hash table in one flat array, rebuilt for
// every frame read, so it allocates once per frame instead of once per agent.

#include <cstdint>
#include <vector>

namespace resultdb {

class AgentIndex {
public:
    void Clear();
    /// Room for `count` entries without growing.
    void Reserve(std::size_t count);
    /// Maps the ID to the position, replacing an earlier position.
    void Set(std::int32_t id, std::int32_t position);
    /// The position, -1 when absent.
    std::int32_t Find(std::int32_t id) const;
    std::size_t Size() const { return size_; }

private:
    struct Slot {
        std::int32_t id;
        std::int32_t position;  // -1: empty slot
    };
    std::size_t SlotOf(std::int32_t id) const;
    void Grow(std::size_t capacity);

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace resultdb
