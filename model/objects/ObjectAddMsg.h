#pragma once

#include <utility>
#include <vector>

#include "app/Msg.h"

class SimObject;

/// Sent by the object database after objects were attached and registered.
/// The objects stay owned by the database.
class ObjectAddMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 3;

    ObjectAddMsg() = default;
    explicit ObjectAddMsg(std::vector<SimObject*> objects) : objects(std::move(objects)) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    /// The objects just added, in the order they were added.
    std::vector<SimObject*> objects;
};
