#pragma once

#include "app/Msg.h"

class Selection;

/// Sent by a selection's owning database after the selection's mode changed.
class SelectionModeChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 10;

    SelectionModeChangeMsg() = default;
    SelectionModeChangeMsg(Selection* selection, int previousMode) : selection(selection), previousMode(previousMode) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    Selection* selection = nullptr;
    /// The mode before the change (a ComponentType mask).
    int previousMode = 0;
};
