#pragma once

#include <memory>
#include <vector>

#include "model/objects/SelectionItem.h"

/// What one edit of a selection changed: the items that became selected (with
/// their new order numbers) and those that became unselected (with the order
/// numbers they had). Shared, so that a caller can keep it to revert or
/// re-apply the change later.
struct SelectionChangeData {
    std::vector<SelectionItem> added;
    std::vector<SelectionItem> removed;

    bool IsEmpty() const { return added.empty() && removed.empty(); }
};

using SelectionChangePtr = std::shared_ptr<SelectionChangeData>;

/// A new change with both lists empty.
SelectionChangePtr MakeSelectionData();
/// A new change that takes over the two lists.
SelectionChangePtr MakeSelectionData(std::vector<SelectionItem> added, std::vector<SelectionItem> removed);
