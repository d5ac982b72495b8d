#pragma once

#include <cstdint>

/// Base of every message a MsgManager dispatches. A message carries its
/// arguments as plain fields and names its kind through GetTypeId. Type ids are
/// numbered per kind of manager: they are unique only among the messages one
/// kind of manager sends, so a message must go to the manager kind it was
/// numbered for.
class Msg {
public:
    Msg() = default;
    virtual ~Msg();

    /// The message's type id; 0 for the base.
    virtual std::int32_t GetTypeId() const;
};
