#pragma once

#include <cstdint>
#include <memory>

#include "app/Msg.h"
#include "attributes/AttributeData.h"

class Attribute;
class Settings;

/// Sent by the project settings after one of their values really changed.
/// Numbered among the messages of the settings' own manager.
class SettingsChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 1;

    SettingsChangeMsg() = default;
    SettingsChangeMsg(Settings* settings, const Attribute* attribute, std::unique_ptr<AttributeData> previousValue)
        : settings(settings), attribute(attribute), previousValue(std::move(previousValue))
    {
    }
    ~SettingsChangeMsg() override = default;
    std::int32_t GetTypeId() const override { return S_typeId; }

    Settings* settings = nullptr;
    /// Not owned; it already holds the new value.
    const Attribute* attribute = nullptr;
    /// A copy of the value before the change; valid while the message is.
    std::unique_ptr<AttributeData> previousValue;
};
