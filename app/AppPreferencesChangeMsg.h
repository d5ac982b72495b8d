#pragma once

#include "app/Msg.h"

/// Sent by the application object when the application's preferences changed. Carries no argument.
class AppPreferencesChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 4;

    std::int32_t GetTypeId() const override { return S_typeId; }
};
