#pragma once

// A bounding-interval hierarchy over closed-open ranges [lo, hi), answering
// "which entries contain x" without a stack: every node knows the node to
// visit after its subtree (its escape). For n entries the tree has exactly
// 2n - 1 nodes in one array, the root first, built once in O(n log n) by
// median selection on the range midpoints.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "core/TimeRange.h"

template <class Driver>
class DriverIntervalTree {
public:
    using Entry = std::pair<TimeRange, std::shared_ptr<Driver>>;

    /// Builds over `entries`, in that order; each range must be an instant or
    /// a bounded range (end > start).
    explicit DriverIntervalTree(std::vector<Entry> entries) : entries_(std::move(entries))
    {
        if (entries_.empty())
            return;
        std::vector<Record> records;
        records.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            records.push_back(Record{static_cast<double>(entry.first.GetStart()),
                                     static_cast<double>(entry.first.GetEnd()), &entry});
        }
        std::vector<Record*> list;
        list.reserve(records.size());
        for (Record& record : records)
            list.push_back(&record);
        nodes_.resize(2 * entries_.size() - 1);
        BuildNode(nodes_.data(), nullptr, list.data(), list.size());
    }

    DriverIntervalTree(const DriverIntervalTree&) = delete;
    DriverIntervalTree& operator=(const DriverIntervalTree&) = delete;

    bool HasNodes() const { return !nodes_.empty(); }
    std::size_t GetNodeCount() const { return nodes_.size(); }

    /// Calls `f` with the driver of every entry whose range contains x
    /// (start <= x < end), each once, in depth-first order.
    template <class F>
    void ForEachContaining(double x, F&& f) const
    {
        const Node* node = nodes_.empty() ? nullptr : nodes_.data();
        while (node != nullptr) {
            const bool admits = x == node->lo || (node->lo < x && x < node->hi);
            if (!admits) {
                node = node->escape;
            } else if (node->entry != nullptr) {
                f(node->entry->second);
                node = node->escape;
            } else {
                node = node->firstChild;
            }
        }
    }

private:
    struct Node {
        double lo = std::numeric_limits<double>::quiet_NaN();
        double hi = std::numeric_limits<double>::quiet_NaN();
        const Node* firstChild = nullptr;
        const Node* escape = nullptr;
        const Entry* entry = nullptr;
    };
    struct Record {
        double lo;
        double hi;
        const Entry* entry;
        double Mid() const { return lo + hi; }
    };

    // A bound whose lo and hi are both NaN is empty: the union is the other.
    static void Unite(Node& node, double lo, double hi)
    {
        if (std::isnan(node.lo) && std::isnan(node.hi)) {
            node.lo = lo;
            node.hi = hi;
            return;
        }
        node.lo = std::min(node.lo, lo);
        node.hi = std::max(node.hi, hi);
    }

    static void MakeLeaf(Node& node, const Record& record, const Node* escape)
    {
        node.lo = record.lo;
        node.hi = record.hi;
        node.entry = record.entry;
        node.firstChild = nullptr;
        node.escape = escape;
    }

    static void BuildNode(Node* node, const Node* escape, Record** list, std::size_t count)
    {
        node->escape = escape;
        if (count == 1) {
            MakeLeaf(*node, *list[0], escape);
            return;
        }
        for (std::size_t i = 0; i < count; ++i)
            Unite(*node, list[i]->lo, list[i]->hi);
        node->entry = nullptr;
        node->firstChild = node + 1;
        if (count == 2) {
            const Record* first = list[0];
            const Record* second = list[1];
            if (first->Mid() > second->Mid())
                std::swap(first, second);
            MakeLeaf(node[1], *first, node + 2);
            MakeLeaf(node[2], *second, escape);
            return;
        }
        const std::size_t m = count / 2;
        std::nth_element(list, list + m, list + count,
                         [](const Record* a, const Record* b) { return a->Mid() < b->Mid(); });
        BuildNode(node + 1, node + 2 * m, list, m);
        BuildNode(node + 2 * m, escape, list + m, count - m);
    }

    std::vector<Entry> entries_;
    std::vector<Node> nodes_;
};
