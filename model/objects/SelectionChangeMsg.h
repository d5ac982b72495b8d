#pragma once

#include <utility>

#include "app/Msg.h"
#include "model/objects/SelectionChangeData.h"

class Selection;

/// Sent by a selection's owning database after the selection changed; the
/// selection is already in its new state. The message shares the change, so a
/// subscriber may keep it.
class SelectionChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 11;

    SelectionChangeMsg() = default;
    SelectionChangeMsg(Selection* selection, SelectionChangePtr change)
        : selection(selection), change(std::move(change))
    {
    }

    std::int32_t GetTypeId() const override { return S_typeId; }

    Selection* selection = nullptr;
    SelectionChangePtr change;
};
