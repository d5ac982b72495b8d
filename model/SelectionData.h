#pragma once

// The item store of a selection. Per object index one record: the object's
// own item (selected while its order number is not negative) and one list per
// component type bit 2 to 8192, each kept in ascending order number. A record
// exists while its object is selected or has a selected component.
//
// The store reports what each operation really changed by appending to the
// caller's list; invalid items (object index -1, a component with a negative
// component index, a type that is not one of the fourteen bits) are ignored.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

#include "model/SelectionItem.h"

class SelectionData {
public:
    /// Selects the item with the order number it carries; appends it to
    /// `added` when it was not selected yet.
    void Add(const SelectionItem& item, std::vector<SelectionItem>& added);
    /// Unselects the item; appends it with the order number it had to
    /// `removed` when it was selected.
    void Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed);
    /// Every selected item of the mask's types, record by record (the own item
    /// first, then the lists by ascending bit).
    void RemoveAll(int mask, std::vector<SelectionItem>& removed);
    /// The same for the component lists of one object; its own item stays.
    void RemoveChildren(int objectIndex, int mask, std::vector<SelectionItem>& removed);

    bool Contains(const geometry::ComponentID& id) const;
    bool IsObjectSelected(int objectIndex) const;
    /// True when there is no record at all.
    bool IsEmpty() const { return records_.empty(); }
    /// Selected own items (when the mask has Object) plus the items of the
    /// mask's component lists.
    int GetCount(int mask) const;
    /// Visits the items of the mask's types, record by record in ascending
    /// object index.
    void ForEach(int mask, const std::function<void(const SelectionItem&)>& callback) const;

private:
    // The thirteen component lists, by bit position 1 (value 2) to 13 (8192).
    static constexpr int S_listCount = 13;

    struct ComponentList {
        std::vector<SelectionItem> items;  // ascending order number
        std::unordered_set<std::uint64_t> members;  // (geometry, component) keys
    };

    struct Record {
        SelectionItem own;  // order -1 while the object is not selected
        std::array<ComponentList, S_listCount> lists;

        bool IsEmpty() const;
    };

    static int ListPosition(int type);
    static std::uint64_t MemberKey(const geometry::ComponentID& id);
    static void TakeList(ComponentList& list, std::vector<SelectionItem>& removed);
    // Removes the lists of the mask's bits from the record (own item untouched).
    static void TakeLists(Record& record, int mask, std::vector<SelectionItem>& removed);

    // Ordered, so that walks and reports are reproducible.
    std::map<int, Record> records_;
};
