#pragma once

// How often an agent has entered each actor: route choice makes going back
// to actors already visited expensive. Owned by one agent or one wayfinder
// and changed only by the step that moves or routes it; no lock.

#include <cstdint>
#include <unordered_map>

class History {
public:
    History() = default;
    virtual ~History() = default;

    /// One visit of the actor; a negative id number is ignored.
    void Add(std::int32_t id);
    /// The visits recorded for the actor; 0 when none.
    std::int32_t GetCount(std::int32_t id) const;
    /// Forgets every visit.
    void Clear() { counts_.clear(); }

private:
    std::unordered_map<std::int32_t, std::int32_t> counts_;
};
