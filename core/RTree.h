#pragma once

// An in-memory spatial index: a height-balanced tree of axis-aligned boxes,
// each leaf entry carrying one data value, with Guttman's quadratic split.
//
//   root (level 2)        internal nodes: branch box covers every box below
//    ├─ node (level 1)
//    │   ├─ leaf (level 0)  leaf branches: entry box + data value
//    │   └─ leaf
//    └─ node (level 1) ...
//
// Every choice (subtree, split seeds, split assignment) measures a box by the
// volume of its bounding ball, not of the box itself, so flat boxes still have
// a positive measure and only a point box measures 0.
//
// The tree has no lock; keep each tree on one thread at a time.

#include <cmath>
#include <functional>

namespace zr {

template <class TreeT>
struct RTreeInspector;

/// Spatial index of boxes with data values.
///
/// Template parameters: data type, coordinate type, number of dimensions (2 or
/// 3), volume type, maximum and minimum entries per node.
template <class DataT, class ElemT, int NumDims, class RealT = ElemT, int MaxNodes = 8,
          int MinNodes = MaxNodes / 2>
class RTree {
    static_assert(NumDims == 2 || NumDims == 3, "The ball-volume measure is defined for 2 and 3 dimensions.");
    static_assert(MinNodes >= 1 && MinNodes <= MaxNodes / 2, "A split must leave both nodes at least half full.");

public:
    /// Called with the data value of every entry a search meets; returning
    /// false stops the search.
    using Callback = std::function<bool(const DataT&)>;

    struct RTreeNode;

    struct RTreeBox {
        ElemT min[NumDims];
        ElemT max[NumDims];
    };

    struct RTreeBranch {
        RTreeBox box;
        RTreeNode* child = nullptr;  // internal nodes only
        DataT data{};                // leaf entries only
    };

    struct RTreeNode {
        int count = 0;
        int level = -1;  // 0 for a leaf; -1 until placed
        RTreeBranch branches[MaxNodes];

        bool IsLeaf() const { return level == 0; }
    };

    RTree() : root_(new RTreeNode)
    {
        root_->level = 0;
    }

    RTree(const RTree&) = delete;
    RTree& operator=(const RTree&) = delete;

    virtual ~RTree()
    {
        FreeNode(root_);
    }

    /// Adds an entry. The corners are stored as given, even when a minimum
    /// exceeds its maximum.
    void Insert(const ElemT min[NumDims], const ElemT max[NumDims], const DataT& data)
    {
        RTreeBranch branch;
        for (int i = 0; i < NumDims; ++i) {
            branch.box.min[i] = min[i];
            branch.box.max[i] = max[i];
        }
        branch.data = data;
        InsertAtLevel(branch, 0);
    }

    /// Visits every entry whose box overlaps the query box (touching counts),
    /// depth first in slot order, calling `callback` (which may be empty) for
    /// each until it returns false. Returns the number of entries visited,
    /// including the one on which the callback stopped.
    int Search(const ElemT min[NumDims], const ElemT max[NumDims], const Callback& callback) const
    {
        RTreeBox query;
        for (int i = 0; i < NumDims; ++i) {
            query.min[i] = min[i];
            query.max[i] = max[i];
        }
        int found = 0;
        SearchNode(root_, query, found, callback);
        return found;
    }

    /// Removes one entry holding `data`. Below an internal root only subtrees
    /// whose boxes overlap the query box are searched; inside a leaf the first
    /// entry with an equal data value is taken whatever its box. A missing
    /// entry leaves the tree unchanged.
    void Remove(const ElemT min[NumDims], const ElemT max[NumDims], const DataT& data)
    {
        RTreeBox query;
        for (int i = 0; i < NumDims; ++i) {
            query.min[i] = min[i];
            query.max[i] = max[i];
        }
        RemoveFromRoot(query, data);
    }

    /// Drops every entry; the tree is an empty leaf root afterwards.
    void RemoveAll()
    {
        FreeNode(root_);
        root_ = nullptr;
        root_ = new RTreeNode;
        root_->level = 0;
    }

private:
    friend struct RTreeInspector<RTree>;

    // Volume of the unit ball, taken as the single-precision constant.
    static constexpr RealT UnitSphereVolume()
    {
        return NumDims == 2 ? static_cast<RealT>(3.141593f) : static_cast<RealT>(4.188790f);
    }

    static RTreeBox Union(const RTreeBox& a, const RTreeBox& b)
    {
        RTreeBox r;
        for (int i = 0; i < NumDims; ++i) {
            r.min[i] = a.min[i] < b.min[i] ? a.min[i] : b.min[i];
            r.max[i] = a.max[i] > b.max[i] ? a.max[i] : b.max[i];
        }
        return r;
    }

    static bool Overlap(const RTreeBox& a, const RTreeBox& b)
    {
        for (int i = 0; i < NumDims; ++i) {
            if (a.min[i] > b.max[i] || b.min[i] > a.max[i]) {
                return false;
            }
        }
        return true;
    }

    static RealT Volume(const RTreeBox& box)
    {
        RealT sumSquares = 0;
        for (int i = 0; i < NumDims; ++i) {
            const RealT half = static_cast<RealT>(box.max[i] - box.min[i]) * static_cast<RealT>(0.5);
            sumSquares += half * half;
        }
        const RealT r = static_cast<RealT>(std::sqrt(sumSquares));
        RealT volume = r * r;
        if constexpr (NumDims == 3) {
            volume *= r;
        }
        return volume * UnitSphereVolume();
    }

    static RTreeBox Cover(const RTreeNode* node)
    {
        RTreeBox box = node->branches[0].box;
        for (int i = 1; i < node->count; ++i) {
            box = Union(box, node->branches[i].box);
        }
        return box;
    }

    static void FreeNode(RTreeNode* node)
    {
        if (node == nullptr) {
            return;
        }
        if (!node->IsLeaf()) {
            for (int i = 0; i < node->count; ++i) {
                FreeNode(node->branches[i].child);
            }
        }
        delete node;
    }

    // Inserts a branch into the node at `level` below the root, growing a new
    // root when the old one splits.
    void InsertAtLevel(const RTreeBranch& branch, int level)
    {
        RTreeNode* splitOff = nullptr;
        if (InsertRec(branch, root_, splitOff, level)) {
            RTreeNode* newRoot = new RTreeNode;
            newRoot->level = root_->level + 1;
            RTreeBranch oldRootBranch;
            oldRootBranch.box = Cover(root_);
            oldRootBranch.child = root_;
            AddBranch(oldRootBranch, newRoot, splitOff);
            RTreeBranch splitBranch;
            splitBranch.box = Cover(splitOff);
            splitBranch.child = splitOff;
            AddBranch(splitBranch, newRoot, splitOff);
            root_ = newRoot;
        }
    }

    // Returns true when `node` split; `splitOff` then holds the new sibling.
    bool InsertRec(const RTreeBranch& branch, RTreeNode* node, RTreeNode*& splitOff, int level)
    {
        if (node->level > level) {
            const int index = PickBranch(branch.box, node);
            RTreeNode* childSplitOff = nullptr;
            if (!InsertRec(branch, node->branches[index].child, childSplitOff, level)) {
                node->branches[index].box = Union(branch.box, node->branches[index].box);
                return false;
            }
            node->branches[index].box = Cover(node->branches[index].child);
            RTreeBranch newBranch;
            newBranch.box = Cover(childSplitOff);
            newBranch.child = childSplitOff;
            return AddBranch(newBranch, node, splitOff);
        }
        if (node->level == level) {
            return AddBranch(branch, node, splitOff);
        }
        return false;
    }

    // The branch whose box grows least to take `box`; ties go to the smaller box.
    static int PickBranch(const RTreeBox& box, const RTreeNode* node)
    {
        int best = 0;
        RealT bestIncrease = 0;
        RealT bestArea = 0;
        for (int i = 0; i < node->count; ++i) {
            const RTreeBox& current = node->branches[i].box;
            const RealT area = Volume(current);
            const RealT increase = Volume(Union(box, current)) - area;
            if (i == 0 || increase < bestIncrease || (increase == bestIncrease && area < bestArea)) {
                best = i;
                bestIncrease = increase;
                bestArea = area;
            }
        }
        return best;
    }

    // Returns true when the node was full and split; `splitOff` then holds
    // the new sibling.
    bool AddBranch(const RTreeBranch& branch, RTreeNode* node, RTreeNode*& splitOff)
    {
        if (node->count < MaxNodes) {
            node->branches[node->count] = branch;
            ++node->count;
            return false;
        }
        SplitNode(node, branch, splitOff);
        return true;
    }

    struct PartitionVars {
        static constexpr int kCount = MaxNodes + 1;
        int group[kCount];
        int count[2] = {0, 0};
        RTreeBox cover[2];
        RealT area[2] = {0, 0};
        RTreeBranch buffer[kCount];
        RealT volumes[kCount];
    };

    void SplitNode(RTreeNode* node, const RTreeBranch& extra, RTreeNode*& splitOff)
    {
        PartitionVars p;
        for (int i = 0; i < MaxNodes; ++i) {
            p.buffer[i] = node->branches[i];
        }
        p.buffer[MaxNodes] = extra;
        RTreeBox all = p.buffer[0].box;
        for (int i = 1; i < PartitionVars::kCount; ++i) {
            all = Union(all, p.buffer[i].box);
        }
        const RealT allVolume = Volume(all);

        for (int i = 0; i < PartitionVars::kCount; ++i) {
            p.group[i] = -1;
        }
        PickSeeds(p, allVolume);
        DistributeRest(p);

        const int level = node->level;
        node->count = 0;
        splitOff = new RTreeNode;
        splitOff->level = level;
        for (int i = 0; i < PartitionVars::kCount; ++i) {
            RTreeNode* target = p.group[i] == 0 ? node : splitOff;
            target->branches[target->count] = p.buffer[i];
            ++target->count;
        }
    }

    static void Classify(int index, int group, PartitionVars& p)
    {
        p.group[index] = group;
        if (p.count[group] == 0) {
            p.cover[group] = p.buffer[index].box;
        } else {
            p.cover[group] = Union(p.buffer[index].box, p.cover[group]);
        }
        p.area[group] = Volume(p.cover[group]);
        ++p.count[group];
    }

    // The pair that would waste the most volume if put together.
    static void PickSeeds(PartitionVars& p, RealT allVolume)
    {
        for (int i = 0; i < PartitionVars::kCount; ++i) {
            p.volumes[i] = Volume(p.buffer[i].box);
        }
        RealT worst = -allVolume - 1;
        int seed0 = 0;
        int seed1 = 1;
        for (int a = 0; a < PartitionVars::kCount - 1; ++a) {
            for (int b = a + 1; b < PartitionVars::kCount; ++b) {
                const RealT waste = Volume(Union(p.buffer[a].box, p.buffer[b].box)) - p.volumes[a] - p.volumes[b];
                if (waste > worst) {
                    worst = waste;
                    seed0 = a;
                    seed1 = b;
                }
            }
        }
        Classify(seed0, 0, p);
        Classify(seed1, 1, p);
    }

    static void DistributeRest(PartitionVars& p)
    {
        constexpr int total = PartitionVars::kCount;
        constexpr int limit = total - MinNodes;
        while (p.count[0] + p.count[1] < total && p.count[0] < limit && p.count[1] < limit) {
            RealT biggestDiff = -1;
            int chosen = -1;
            int betterGroup = 0;
            for (int i = 0; i < total; ++i) {
                if (p.group[i] != -1) {
                    continue;
                }
                const RTreeBox& box = p.buffer[i].box;
                const RealT growth0 = Volume(Union(box, p.cover[0])) - p.area[0];
                const RealT growth1 = Volume(Union(box, p.cover[1])) - p.area[1];
                RealT diff = growth1 - growth0;
                int group = 0;
                if (diff < 0) {
                    diff = -diff;
                    group = 1;
                }
                if (diff > biggestDiff) {
                    biggestDiff = diff;
                    chosen = i;
                    betterGroup = group;
                } else if (diff == biggestDiff && chosen >= 0 && p.count[group] < p.count[betterGroup]) {
                    chosen = i;
                    betterGroup = group;
                }
            }
            if (chosen < 0) {
                // Only NaN growths remain; the fill below places them.
                break;
            }
            Classify(chosen, betterGroup, p);
        }
        if (p.count[0] + p.count[1] < total) {
            const int group = p.count[0] >= limit ? 1 : 0;
            for (int i = 0; i < total; ++i) {
                if (p.group[i] == -1) {
                    Classify(i, group, p);
                }
            }
        }
    }

    static bool SearchNode(const RTreeNode* node, const RTreeBox& query, int& found, const Callback& callback)
    {
        if (!node->IsLeaf()) {
            for (int i = 0; i < node->count; ++i) {
                if (Overlap(query, node->branches[i].box)) {
                    if (!SearchNode(node->branches[i].child, query, found, callback)) {
                        return false;
                    }
                }
            }
            return true;
        }
        for (int i = 0; i < node->count; ++i) {
            if (Overlap(query, node->branches[i].box)) {
                ++found;
                if (callback && !callback(node->branches[i].data)) {
                    return false;
                }
            }
        }
        return true;
    }

    struct ListNode {
        ListNode* next;
        RTreeNode* node;
    };

    void RemoveFromRoot(const RTreeBox& query, const DataT& data)
    {
        ListNode* dissolved = nullptr;
        if (!RemoveRec(query, data, root_, dissolved)) {
            return;
        }
        // Reinsert what the dissolved nodes held, shallowest first, each at
        // the level it had, so the tree stays balanced.
        while (dissolved != nullptr) {
            RTreeNode* node = dissolved->node;
            for (int i = 0; i < node->count; ++i) {
                InsertAtLevel(node->branches[i], node->level);
            }
            ListNode* next = dissolved->next;
            delete node;
            delete dissolved;
            dissolved = next;
        }
        if (root_->count == 1 && !root_->IsLeaf()) {
            RTreeNode* child = root_->branches[0].child;
            delete root_;
            root_ = child;
        }
    }

    // Returns true when an entry was removed below `node`.
    static bool RemoveRec(const RTreeBox& query, const DataT& data, RTreeNode* node, ListNode*& dissolved)
    {
        if (!node->IsLeaf()) {
            for (int i = 0; i < node->count; ++i) {
                if (!Overlap(query, node->branches[i].box)) {
                    continue;
                }
                RTreeNode* child = node->branches[i].child;
                if (!RemoveRec(query, data, child, dissolved)) {
                    continue;
                }
                if (child->count >= MinNodes) {
                    node->branches[i].box = Cover(child);
                } else {
                    dissolved = new ListNode{dissolved, child};
                    DisconnectBranch(node, i);
                }
                return true;
            }
            return false;
        }
        for (int i = 0; i < node->count; ++i) {
            if (node->branches[i].data == data) {
                DisconnectBranch(node, i);
                return true;
            }
        }
        return false;
    }

    static void DisconnectBranch(RTreeNode* node, int index)
    {
        node->branches[index] = node->branches[node->count - 1];
        --node->count;
    }

    RTreeNode* root_;
};

}  // namespace zr
