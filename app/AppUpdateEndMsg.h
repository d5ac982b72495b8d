#pragma once

#include "app/Msg.h"

/// Sent by the application object when an application update ends. Carries no argument.
class AppUpdateEndMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 3;

    std::int32_t GetTypeId() const override { return S_typeId; }
};
