#pragma once

#include <cstdint>

#include "geometry/ComponentID.h"

/// One selected thing and when it was selected: a higher order number means
/// selected later; -1 means no order (an item made from a null object).
struct SelectionItem {
    geometry::ComponentID id;
    std::int32_t order = -1;

    constexpr SelectionItem() = default;
    constexpr SelectionItem(const geometry::ComponentID& id_, std::int32_t order_) : id(id_), order(order_) {}

    constexpr bool operator==(const SelectionItem& other) const = default;
};
