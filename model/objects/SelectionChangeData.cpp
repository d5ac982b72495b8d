#include "model/objects/SelectionChangeData.h"

#include <utility>

SelectionChangePtr MakeSelectionData()
{
    return std::make_shared<SelectionChangeData>();
}

SelectionChangePtr MakeSelectionData(std::vector<SelectionItem> added, std::vector<SelectionItem> removed)
{
    auto data = std::make_shared<SelectionChangeData>();
    data->added = std::move(added);
    data->removed = std::move(removed);
    return data;
}
