#include "results/AgentIndex.h"

namespace resultdb {

namespace {

std::size_t Hash(std::int32_t id)
{
    // Fibonacci hashing spreads consecutive IDs over the table.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ull) >> 20);
}

}  // namespace

void AgentIndex::Clear()
{
    // Keeps the table: the next frame of the same size fills it again.
    for (Slot& slot : slots_)
        slot.position = -1;
    size_ = 0;
}

void AgentIndex::Reserve(std::size_t count)
{
    std::size_t capacity = 16;
    while (capacity < count * 2)
        capacity *= 2;
    if (capacity > slots_.size())
        Grow(capacity);
}

std::size_t AgentIndex::SlotOf(std::int32_t id) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(id) & mask;
    while (slots_[slot].position >= 0 && slots_[slot].id != id)
        slot = (slot + 1) & mask;
    return slot;
}

void AgentIndex::Grow(std::size_t capacity)
{
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity, Slot{0, -1});
    size_ = 0;
    for (const Slot& slot : old) {
        if (slot.position >= 0)
            Set(slot.id, slot.position);
    }
}

void AgentIndex::Set(std::int32_t id, std::int32_t position)
{
    if ((size_ + 1) * 2 > slots_.size())
        Grow(slots_.empty() ? 16 : slots_.size() * 2);
    Slot& slot = slots_[SlotOf(id)];
    if (slot.position < 0) {
        slot.id = id;
        ++size_;
    }
    slot.position = position;
}

std::int32_t AgentIndex::Find(std::int32_t id) const
{
    if (slots_.empty())
        return -1;
    const Slot& slot = slots_[SlotOf(id)];
    return slot.position;
}

}  // namespace resultdb
