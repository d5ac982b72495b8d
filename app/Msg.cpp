#include "app/Msg.h"

Msg::~Msg() = default;

std::int32_t Msg::GetTypeId() const {
    return 0;
}
