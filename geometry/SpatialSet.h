#pragma once

// A static bounding-volume tree over a fixed list of elements.
//
// The tree is built once and then only read. Its nodes lie in one array in
// pre-order; an inner node covering m elements has its left child (covering
// floor(m/2)) right after it and its right child 2*floor(m/2) places after it.
// Instead of a right-child pointer every node keeps `next`, the node after its
// whole subtree, so walks skip a subtree in one step and need no stack:
//
//   [root][L][L.l][L.r][R][R.l][R.r]      root.next = null
//     |    |__next______^ |               L.next = R, R.next = root.next
//     |_leftChild
//
// Leaves appear in the array in left-to-right order ("leaf order"). Splits cycle
// the axes x, y, z with depth and put the smaller half by interval centre left.

#include "core/Vec3d.h"
#include "geometry/SpatialSetBounds.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace opensolid {

/// One representative of a merge of points: the point and the index of the
/// element that became it.
struct MergedPoint {
    Vec3d point;
    int64_t elementIndex = 0;
};

namespace detail {

template <class T>
using SpatialSetBoundsType = typename SpatialSetBounds<T>::Type;

template <class T>
struct SpatialSetNode {
    /// Hull of the bounds of all elements below the node.
    SpatialSetBoundsType<T> bounds;
    /// First child; null exactly for a leaf.
    const SpatialSetNode* leftChild = nullptr;
    /// The node after this node's subtree in pre-order; null for the last one.
    const SpatialSetNode* next = nullptr;
    /// The leaf's element (inside the data's element list); null for an inner node.
    const T* element = nullptr;
};

inline const Interval& AxisInterval(const Interval& bounds, int) { return bounds; }
inline const Interval& AxisInterval(const Box3d& bounds, int axis) { return bounds[axis]; }

inline bool WithinTolerance(double e, double f, double t)
{
    const double d = e - f;
    return -t <= d && d <= t;
}

inline bool WithinTolerance(const Vec3d& e, const Vec3d& f, double t)
{
    const double dx = e.x - f.x;
    const double dy = e.y - f.y;
    const double dz = e.z - f.z;
    return dx * dx + dy * dy + dz * dz <= t * t;
}

template <class T>
struct SpatialSetMergeRecord;
template <>
struct SpatialSetMergeRecord<double> {
    using Type = std::pair<double, int64_t>;
};
template <>
struct SpatialSetMergeRecord<Vec3d> {
    using Type = MergedPoint;
};

/// The shared state of one set. Nodes point into `nodes` and `elements`, so
/// the data is created once on the heap and never copied or moved.
template <class T>
struct SpatialSetData {
    using Node = SpatialSetNode<T>;
    using Bounds = SpatialSetBoundsType<T>;

    std::vector<Node> nodes;
    std::vector<T> elements;

    SpatialSetData() = default;
    explicit SpatialSetData(std::vector<T> elements_) : elements(std::move(elements_)) {}
    SpatialSetData(const SpatialSetData&) = delete;
    SpatialSetData& operator=(const SpatialSetData&) = delete;

    /// Builds (or rebuilds, reusing the node storage) the tree from `elements`.
    void Build();

private:
    struct Record {
        Bounds bounds;
        const T* element;
    };

    // Record a comes before b on the axis when its interval centre is smaller;
    // equal centres (and NaN ends) are in neither order.
    static bool Precedes(const Record* a, const Record* b, int axis)
    {
        const Interval& ia = AxisInterval(a->bounds, axis);
        const Interval& ib = AxisInterval(b->bounds, axis);
        return (ib.upper - ia.lower) > (ia.upper - ib.lower);
    }

    static void SelectRank(Record** first, Record** nth, Record** last, int axis);
    void InitNode(Node* node, const Node* next, Record** first, std::size_t count, int axis);
};

template <class T>
void SpatialSetData<T>::Build()
{
    const std::size_t n = elements.size();
    if (n == 0) {
        nodes.clear();
        return;
    }
    std::vector<Record> records;
    records.reserve(n);
    for (const T& e : elements) records.push_back({SpatialSetBounds<T>::Of(e), &e});
    std::vector<Record*> list(n);
    for (std::size_t i = 0; i < n; ++i) list[i] = &records[i];

    nodes.assign(2 * n - 1, Node{});
    InitNode(nodes.data(), nullptr, list.data(), n, 0);
}

// Puts the record of rank nth - first in place: nothing before it follows it
// and nothing after it precedes it. The order may be partial (NaN ends), so
// the partition never relies on a sentinel to stop a scan.
template <class T>
void SpatialSetData<T>::SelectRank(Record** first, Record** nth, Record** last, int axis)
{
    while (last - first > 32) {
        Record** mid = first + (last - first) / 2;
        Record* a = *first;
        Record* b = *mid;
        Record* c = *(last - 1);
        Record* pivot;
        if (Precedes(a, b, axis)) {
            pivot = Precedes(b, c, axis) ? b : (Precedes(a, c, axis) ? c : a);
        } else {
            pivot = Precedes(a, c, axis) ? a : (Precedes(b, c, axis) ? c : b);
        }
        // Three-way partition: [first, lt) precede the pivot, [gt, last) follow
        // it, the rest is in neither order with it (the pivot among them).
        Record** lt = first;
        Record** gt = last;
        Record** i = first;
        while (i < gt) {
            if (Precedes(*i, pivot, axis)) {
                std::swap(*i, *lt);
                ++lt;
                ++i;
            } else if (Precedes(pivot, *i, axis)) {
                --gt;
                std::swap(*i, *gt);
            } else {
                ++i;
            }
        }
        if (nth < lt) {
            last = lt;
        } else if (nth >= gt) {
            first = gt;
        } else {
            return;
        }
    }
    // Short ranges end fully sorted; the insertion sort is stable, so records
    // with equal centres keep their order.
    for (Record** i = first + 1; i < last; ++i) {
        Record* r = *i;
        Record** j = i;
        while (j > first && Precedes(r, *(j - 1), axis)) {
            *j = *(j - 1);
            --j;
        }
        *j = r;
    }
}

template <class T>
void SpatialSetData<T>::InitNode(Node* node, const Node* next, Record** first, std::size_t count, int axis)
{
    node->next = next;
    if (count == 1) {
        node->bounds = first[0]->bounds;
        node->leftChild = nullptr;
        node->element = first[0]->element;
        return;
    }
    node->element = nullptr;
    node->leftChild = node + 1;
    if (count == 2) {
        Record* r0 = first[0];
        Record* r1 = first[1];
        node->bounds = r0->bounds.Hull(r1->bounds);
        if (Precedes(r1, r0, axis)) std::swap(r0, r1);
        Node* left = node + 1;
        Node* right = node + 2;
        left->bounds = r0->bounds;
        left->element = r0->element;
        left->leftChild = nullptr;
        left->next = right;
        right->bounds = r1->bounds;
        right->element = r1->element;
        right->leftChild = nullptr;
        right->next = next;
        return;
    }
    Bounds hull = first[0]->bounds;
    for (std::size_t i = 1; i < count; ++i) hull = hull.Hull(first[i]->bounds);
    node->bounds = hull;
    const std::size_t h = count / 2;
    SelectRank(first, first + h, first + count, axis);
    Node* right = node + 2 * h;
    const int nextAxis = (axis + 1) % 3;
    InitNode(node + 1, right, first, h, nextAxis);
    InitNode(right, next, first + h, count - h, nextAxis);
}

}  // namespace detail

/// The elements of a set whose node bounds, and those of all their ancestors,
/// pass a predicate on bounds, in leaf order. The selection keeps the set's
/// data alive; its iterators refer to the selection's predicate, so they are
/// valid while the selection lives. No memory is allocated while walking.
template <class T, class Predicate>
class SpatialSetSelection {
public:
    using Node = detail::SpatialSetNode<T>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const Node* leaf, const Predicate* predicate, const T* start)
            : leaf_(leaf), predicate_(predicate), start_(start) {}

        const T& operator*() const { return *leaf_->element; }
        const T* operator->() const { return leaf_->element; }
        /// The position of the current element in the set's element list.
        int64_t ElementIndex() const { return leaf_->element - start_; }

        Iterator& operator++()
        {
            leaf_ = S_Descend(leaf_->next, *predicate_);
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const { return leaf_ == other.leaf_; }

    private:
        const Node* leaf_ = nullptr;
        const Predicate* predicate_ = nullptr;
        const T* start_ = nullptr;
    };

    SpatialSetSelection(std::shared_ptr<const detail::SpatialSetData<T>> data, Predicate predicate)
        : data_(std::move(data)), predicate_(std::move(predicate)) {}

    Iterator begin() const
    {
        if (!data_ || data_->nodes.empty()) return end();
        return Iterator(S_Descend(data_->nodes.data(), predicate_), &predicate_, data_->elements.data());
    }
    Iterator end() const { return Iterator(nullptr, &predicate_, nullptr); }

    /// From node d: the first leaf at or after d (in pre-order, skipping the
    /// subtrees whose bounds fail) that passes with all its ancestors below d;
    /// null when there is none.
    static const Node* S_Descend(const Node* d, const Predicate& predicate)
    {
        const Node* current = d;
        while (d != nullptr) {
            if (predicate(d->bounds)) {
                current = d;
                d = d->leftChild;
            } else {
                d = d->next;
                current = d;
            }
        }
        return current;
    }

private:
    std::shared_ptr<const detail::SpatialSetData<T>> data_;
    Predicate predicate_;
};

/// A handle to a static bounding-volume tree over a list of elements. Copies
/// share the data; a default (null) handle is the empty set. The data lives as
/// long as a handle or a selection refers to it. Any number of threads may
/// select or merge at the same time once the set is built.
template <class T>
class SpatialSet {
public:
    using Data = detail::SpatialSetData<T>;
    using Bounds = detail::SpatialSetBoundsType<T>;

    SpatialSet() = default;

    /// Takes over the elements (their order is kept as the element order) and
    /// builds the tree.
    explicit SpatialSet(std::vector<T> elements) : data_(std::make_shared<Data>(std::move(elements)))
    {
        data_->Build();
    }

    bool IsEmpty() const { return !data_ || data_->elements.empty(); }

    /// The shared data (null for the default handle), for reading the tree.
    const Data* GetData() const { return data_.get(); }

    /// The elements in the order given; empty for the default handle.
    const std::vector<T>& GetElements() const
    {
        static const std::vector<T> S_none;
        return data_ ? data_->elements : S_none;
    }

    /// The elements whose bounds pass `predicate` (a callable taking `Bounds`)
    /// together with the bounds of all their ancestors.
    template <class Predicate>
    SpatialSetSelection<T, Predicate> Select(Predicate predicate) const
    {
        return SpatialSetSelection<T, Predicate>(data_, std::move(predicate));
    }

    /// Groups the elements that lie within `tolerance` of a representative.
    /// Visits the elements in leaf order; an element not yet grouped becomes a
    /// representative and takes every ungrouped element within the tolerance.
    /// Grouping is not transitive. `representativeOf[i]` receives the position
    /// in the result of element i's representative. Numbers are within t when
    /// |e - f| <= t, points when their squared distance is <= t^2; elements
    /// with a NaN coordinate are never merged.
    auto MergeWithinTolerance(std::vector<int64_t>& representativeOf, double tolerance) const
        requires(std::is_same_v<T, double> || std::is_same_v<T, Vec3d>);

private:
    std::shared_ptr<Data> data_;
};

template <class T>
auto SpatialSet<T>::MergeWithinTolerance(std::vector<int64_t>& representativeOf, double tolerance) const
    requires(std::is_same_v<T, double> || std::is_same_v<T, Vec3d>)
{
    using Node = detail::SpatialSetNode<T>;
    std::vector<typename detail::SpatialSetMergeRecord<T>::Type> result;
    if (IsEmpty()) {
        representativeOf.clear();
        return result;
    }
    const T* start = data_->elements.data();
    representativeOf.assign(data_->elements.size(), -1);
    int64_t count = 0;

    const Node* leaf = data_->nodes.data();
    while (leaf->leftChild != nullptr) leaf = leaf->leftChild;
    while (leaf != nullptr) {
        const int64_t i = leaf->element - start;
        if (representativeOf[static_cast<std::size_t>(i)] == -1) {
            const T& e = *leaf->element;
            result.push_back({e, i});
            representativeOf[static_cast<std::size_t>(i)] = count;
            const Node* n = leaf->next;
            while (n != nullptr) {
                if (!n->bounds.Overlaps(leaf->bounds, tolerance)) {
                    n = n->next;
                } else if (n->leftChild != nullptr) {
                    n = n->leftChild;
                } else {
                    const std::size_t j = static_cast<std::size_t>(n->element - start);
                    if (representativeOf[j] == -1 && detail::WithinTolerance(e, *n->element, tolerance)) {
                        representativeOf[j] = count;
                    }
                    n = n->next;
                }
            }
            ++count;
        }
        leaf = leaf->next;
        while (leaf != nullptr && leaf->leftChild != nullptr) leaf = leaf->leftChild;
    }
    return result;
}

}  // namespace opensolid
