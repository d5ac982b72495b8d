#pragma once

#include "app/Msg.h"

/// Sent by the application object when an application update starts. Carries no argument.
class AppUpdateBeginMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 2;

    std::int32_t GetTypeId() const override { return S_typeId; }
};
