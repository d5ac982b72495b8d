#pragma once

#include <utility>
#include <vector>

#include "app/Msg.h"

class SimObject;

/// Sent by the object database before objects leave it: they are still
/// registered and attached, and the references of their users are already gone.
class ObjectPreRemoveMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 4;

    ObjectPreRemoveMsg() = default;
    explicit ObjectPreRemoveMsg(std::vector<SimObject*> objects) : objects(std::move(objects)) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    /// The objects about to leave, in the order of the removal.
    std::vector<SimObject*> objects;
};
