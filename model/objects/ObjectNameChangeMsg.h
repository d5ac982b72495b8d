#pragma once

#include <string>
#include <utility>

#include "app/Msg.h"

class SimObject;

/// Sent by the object database after an object in it took a different name,
/// right after the ObjectChangeMsg that carries the same old name.
class ObjectNameChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 7;

    ObjectNameChangeMsg() = default;
    ObjectNameChangeMsg(SimObject* object, std::string oldName)
        : object(object), oldName(std::move(oldName)) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    SimObject* object = nullptr;
    std::string oldName;
};
