#pragma once

#include <cstdint>
#include <initializer_list>

class SimObject;

/// The constant role record of one (kind, sub-kind): bit 0 marks a listed pair
/// ("filled"), bit N+1 holds trait N. Records are shared statics; callers keep
/// references, never copies for keeping.
class ObjectTypeTraits {
public:
    /// Objects of the kind are copied into the project a simulation runs on.
    static constexpr int UsedBySimulation = 1;
    /// A stored, named project object (not a run-time object): only these are
    /// entered into the database's name index, initialised and compiled.
    static constexpr int ProjectObject = 7;
    /// An event kind that brings agents into the simulation.
    static constexpr int CreatesAgents = 8;
    /// A query kind that produces maps over walkable surfaces.
    static constexpr int MapQueryKind = 9;
    /// Trait numbers run from 0 to 12.
    static constexpr int TraitCount = 13;

    constexpr ObjectTypeTraits() = default;
    /// The raw 16-bit word.
    constexpr explicit ObjectTypeTraits(std::uint16_t bits) : bits_(bits) {}

    /// A record of a listed pair with the given traits set.
    static constexpr ObjectTypeTraits Filled(std::initializer_list<int> traits)
    {
        std::uint16_t bits = 1;
        for (int trait : traits)
            bits = static_cast<std::uint16_t>(bits | (1u << (trait + 1)));
        return ObjectTypeTraits(bits);
    }

    bool IsFilled() const { return (bits_ & 1u) != 0; }
    /// Trait N (0..12); false for any other number.
    bool Has(int trait) const
    {
        return trait >= 0 && trait < TraitCount && (bits_ & (1u << (trait + 1))) != 0;
    }
    template <int N>
    bool Has() const
    {
        static_assert(N >= 0 && N < TraitCount, "trait numbers run from 0 to 12");
        return (bits_ & (1u << (N + 1))) != 0;
    }
    bool IsUsedBySimulation() const { return Has<UsedBySimulation>(); }
    bool IsProjectObject() const { return Has<ProjectObject>(); }
    bool IsCreatesAgents() const { return Has<CreatesAgents>(); }
    bool IsMapQueryKind() const { return Has<MapQueryKind>(); }

    std::uint16_t Bits() const { return bits_; }

private:
    std::uint16_t bits_ = 0;
};

/// The record of a (kind, sub-kind). Never fails: an unlisted pair gives the
/// shared empty record (not filled, no trait). A switch returning a reference
/// to a static, so it is cheap enough for every database add and filter test.
const ObjectTypeTraits& GetObjectTypeTraits(int kind, int subKind);

/// The object's kind (`SimObject::GetTypeId`). The object must be present.
int GetObjectTypeId(const SimObject* object);
/// The object's sub-kind (`SimObject::GetSubTypeId`, 0 for kinds without
/// sub-kinds). The object must be present.
int GetObjectSubTypeId(const SimObject* object);
/// The object's id number, -1 for a null pointer.
int GetObjectIdNumber(const SimObject* object);
