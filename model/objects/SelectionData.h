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

#include "model/objects/SelectionItem.h"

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

    using ItemVisitor = std::function<void(const SelectionItem&)>;
    using ItemPredicate = std::function<bool(const SelectionItem&)>;

    bool Contains(const geometry::ComponentID& id) const;
    bool IsObjectSelected(int objectIndex) const;
    /// True when there is no record at all.
    bool IsEmpty() const { return records_.empty(); }
    /// True when ForEach with the mask would visit nothing.
    bool IsEmpty(int mask) const;
    /// Selected own items (when the mask has Object) plus the items of the
    /// mask's component lists.
    int GetCount(int mask) const;
    /// The number of the object's components of the mask's types (its own
    /// item not counted); 0 without a record.
    int GetChildCount(int objectIndex, int mask) const;
    /// Whether the object has a selected component of the mask's types.
    bool HasChildren(int objectIndex, int mask) const;

    /// Visits the items of the mask's types, record by record in ascending
    /// object index: the own item (when the mask has Object and it is
    /// selected), then the lists by ascending bit, each in order number order.
    /// The callback must not change the store.
    void ForEach(int mask, const ItemVisitor& callback) const;
    /// The object index of every record, ascending.
    void ForEachObjectID(const std::function<void(int)>& callback) const;
    /// The object's components of the mask's types; nothing without a record.
    void ForEachChild(int objectIndex, int mask, const ItemVisitor& callback) const;
    /// The same, only those on geometry `geometryIndex`.
    void ForEachChild(int objectIndex, int mask, int geometryIndex, const ItemVisitor& callback) const;

    /// The first item in ForEach order that satisfies the predicate; the none
    /// item (-1, 0, -1, -1, order -1) when there is none.
    SelectionItem FindIf(int mask, const ItemPredicate& predicate) const;
    /// The same over the object's components of the mask's types on geometry
    /// `geometryIndex`.
    SelectionItem FindChildIf(int objectIndex, int mask, int geometryIndex, const ItemPredicate& predicate) const;
    /// Among the items ForEach would visit, the one with the smallest order
    /// number (the first visited on a tie); the none item when there is none.
    SelectionItem GetFirst(int mask) const;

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
    // Visits until the callback answers true; returns whether it did.
    static bool VisitRecord(const Record& record, int mask, const ItemPredicate& visit);
    static bool VisitChildren(const Record& record, int mask, const ItemPredicate& visit);
    static std::uint64_t MemberKey(const geometry::ComponentID& id);
    static void TakeList(ComponentList& list, std::vector<SelectionItem>& removed);
    // Removes the lists of the mask's bits from the record (own item untouched).
    static void TakeLists(Record& record, int mask, std::vector<SelectionItem>& removed);

    // Ordered, so that walks and reports are reproducible.
    std::map<int, Record> records_;
};
