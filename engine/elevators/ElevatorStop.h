#pragma once

// One stop of an elevator car, passed by value: the floor it serves (its
// object index is the stop id), its height and its place in the car's
// ascending order.

#include <cstdint>
#include <string>
#include <utility>

class ElevatorStop {
public:
    /// How agents use the floor: they board there, leave there, or both.
    enum ConnectionType : std::int32_t { ConnectionBoard = 1, ConnectionLeave = 2, ConnectionBoth = 3 };

    /// The invalid stop: connection both, id -1, height 0, order -1, no name.
    ElevatorStop() = default;
    ElevatorStop(std::int32_t connectionType, std::int32_t id, double height, std::int32_t order, std::string name)
        : connectionType(connectionType), id(id), height(height), order(order), name(std::move(name))
    {
    }

    static const ElevatorStop& Invalid();
    bool IsValid() const { return id != -1; }

    /// Stops with one id are equivalent; otherwise the lower stop first; at
    /// one height the smaller order when both are ordered, else the names
    /// byte-wise (a proper prefix first).
    bool operator<(const ElevatorStop& other) const;

    std::int32_t connectionType = ConnectionBoth;
    std::int32_t id = -1;
    double height = 0.0;
    std::int32_t order = -1;
    std::string name;
};
