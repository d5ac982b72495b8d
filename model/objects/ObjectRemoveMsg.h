#pragma once

#include <utility>
#include <vector>

#include "app/Msg.h"

class SimObject;

/// Sent by the object database after objects left it. They are still alive
/// during the dispatch; a deletion destroys them right after the message.
class ObjectRemoveMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 5;

    ObjectRemoveMsg() = default;
    explicit ObjectRemoveMsg(std::vector<SimObject*> objects) : objects(std::move(objects)) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    /// The objects that left, in the order of the removal.
    std::vector<SimObject*> objects;
};
