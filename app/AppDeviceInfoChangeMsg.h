#pragma once

#include "app/Msg.h"

/// Sent by the application object when the application's device information changed. Carries no argument.
class AppDeviceInfoChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 5;

    std::int32_t GetTypeId() const override { return S_typeId; }
};
