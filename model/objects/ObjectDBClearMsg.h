#pragma once

#include "app/Msg.h"

/// Sent by the object database once it has been emptied, after the removal
/// messages of every object it held.
class ObjectDBClearMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 9;

    std::int32_t GetTypeId() const override { return S_typeId; }
};
