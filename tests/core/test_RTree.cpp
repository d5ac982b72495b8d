#include "core/RTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace zr {

// Read-only view of the tree's nodes for structural checks.
template <class TreeT>
struct RTreeInspector {
    using Node = typename TreeT::RTreeNode;
    static const Node& Root(const TreeT& tree) { return *tree.root_; }
};

}  // namespace zr

namespace {

using Tree3 = zr::RTree<int, double, 3, double, 8, 4>;
using Inspect3 = zr::RTreeInspector<Tree3>;

struct Box3 {
    double min[3];
    double max[3];
};

Box3 Cube(double x, double y, double z, double size = 1.0)
{
    return {{x, y, z}, {x + size, y + size, z + size}};
}

std::set<int> Collect(const Tree3& tree, const Box3& query)
{
    std::set<int> hits;
    tree.Search(query.min, query.max, [&hits](const int& v) {
        hits.insert(v);
        return true;
    });
    return hits;
}

bool Overlaps(const Box3& a, const Box3& b)
{
    for (int i = 0; i < 3; ++i) {
        if (a.min[i] > b.max[i] || b.min[i] > a.max[i]) {
            return false;
        }
    }
    return true;
}

// Checks the tree's shape: all leaves at level 0, every non-root node 4..8
// entries, each internal branch box exactly the cover of its child.
// Returns the number of leaf entries below the node.
template <class Node>
int CheckNode(const Node& node, bool isRoot)
{
    EXPECT_GE(node.level, 0);
    EXPECT_LE(node.count, 8);
    if (!isRoot) {
        EXPECT_GE(node.count, 4) << "underfull node at level " << node.level;
    }
    if (node.level == 0) {
        return node.count;
    }
    if (isRoot) {
        EXPECT_GE(node.count, 2) << "an internal root needs two children";
    }
    int entries = 0;
    for (int i = 0; i < node.count; ++i) {
        const Node& child = *node.branches[i].child;
        EXPECT_EQ(child.level, node.level - 1);
        for (int d = 0; d < 3; ++d) {
            double lo = child.branches[0].box.min[d];
            double hi = child.branches[0].box.max[d];
            for (int j = 1; j < child.count; ++j) {
                lo = std::min(lo, child.branches[j].box.min[d]);
                hi = std::max(hi, child.branches[j].box.max[d]);
            }
            EXPECT_EQ(node.branches[i].box.min[d], lo);
            EXPECT_EQ(node.branches[i].box.max[d], hi);
        }
        entries += CheckNode(child, false);
    }
    return entries;
}

TEST(RTree, EmptyTreeFindsNothing)
{
    Tree3 tree;
    const Box3 q = Cube(-1e9, -1e9, -1e9, 2e9);
    bool called = false;
    EXPECT_EQ(tree.Search(q.min, q.max, [&called](const int&) {
        called = true;
        return true;
    }),
              0);
    EXPECT_FALSE(called);
    EXPECT_EQ(Inspect3::Root(tree).level, 0);
    EXPECT_EQ(Inspect3::Root(tree).count, 0);
}

TEST(RTree, TouchingBoxesOverlap)
{
    Tree3 tree;
    const Box3 stored = Cube(0, 0, 0);
    tree.Insert(stored.min, stored.max, 7);

    struct Case {
        const char* name;
        Box3 query;
        int expected;
    };
    const Case cases[] = {
        {"shares a face", Cube(1, 0, 0), 1},
        {"shares an edge", Cube(1, 1, 0), 1},
        {"shares a corner", Cube(1, 1, 1), 1},
        {"contains it", Cube(-1, -1, -1, 3), 1},
        {"point query inside", {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}, 1},
        {"gap along x", Cube(1.000001, 0, 0), 0},
        {"gap along z only", Cube(0, 0, -1.5), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.Search(c.query.min, c.query.max, {}), c.expected) << c.name;
    }
}

TEST(RTree, NinthInsertSplitsRootLeafIntoTwoChildren)
{
    Tree3 tree;
    for (int i = 0; i < 8; ++i) {
        const Box3 b = Cube(i * 2.0, 0, 0);
        tree.Insert(b.min, b.max, i);
    }
    EXPECT_EQ(Inspect3::Root(tree).level, 0);
    EXPECT_EQ(Inspect3::Root(tree).count, 8);

    const Box3 b = Cube(16.0, 0, 0);
    tree.Insert(b.min, b.max, 8);
    const auto& root = Inspect3::Root(tree);
    ASSERT_EQ(root.level, 1);
    ASSERT_EQ(root.count, 2);
    std::vector<int> sizes{root.branches[0].child->count, root.branches[1].child->count};
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{4, 5}));
    EXPECT_EQ(CheckNode(root, true), 9);

    // A row of boxes splits into a left and a right group, not interleaved.
    const auto& first = *root.branches[0].child;
    const auto& second = *root.branches[1].child;
    EXPECT_TRUE(root.branches[0].box.max[0] < root.branches[1].box.min[0] ||
                root.branches[1].box.max[0] < root.branches[0].box.min[0]);
    EXPECT_EQ(first.level, 0);
    EXPECT_EQ(second.level, 0);
}

TEST(RTree, CallbackStopsSearchAndStopCountsTheHit)
{
    Tree3 tree;
    for (int i = 0; i < 50; ++i) {
        const Box3 b = Cube(i % 5, i / 5 % 5, i / 25);
        tree.Insert(b.min, b.max, i);
    }
    const Box3 all = Cube(-10, -10, -10, 30);
    int calls = 0;
    EXPECT_EQ(tree.Search(all.min, all.max, [&calls](const int&) {
        ++calls;
        return false;
    }),
              1);
    EXPECT_EQ(calls, 1);

    calls = 0;
    EXPECT_EQ(tree.Search(all.min, all.max, [&calls](const int&) { return ++calls < 10; }), 10);
    EXPECT_EQ(calls, 10);

    EXPECT_EQ(tree.Search(all.min, all.max, {}), 50);
}

TEST(RTree, RemoveOfMissingValueChangesNothing)
{
    Tree3 tree;
    const Box3 everywhere = Cube(-100, -100, -100, 300);
    for (int i = 0; i < 4; ++i) {
        const Box3 b = Cube(i * 10.0, 0, 0);
        tree.Insert(b.min, b.max, i);
    }
    tree.Remove(everywhere.min, everywhere.max, 99);
    EXPECT_EQ(Collect(tree, everywhere), (std::set<int>{0, 1, 2, 3}));

    // In a tree that is a single leaf the query box is not consulted.
    const Box3 far = Cube(1000, 1000, 1000);
    tree.Remove(far.min, far.max, 2);
    EXPECT_EQ(Collect(tree, everywhere), (std::set<int>{0, 1, 3}));
}

TEST(RTree, RemoveBelowInternalRootSearchesOnlyOverlappingSubtrees)
{
    Tree3 tree;
    for (int i = 0; i < 40; ++i) {
        const Box3 b = Cube(i * 3.0, 0, 0);
        tree.Insert(b.min, b.max, i);
    }
    ASSERT_GT(Inspect3::Root(tree).level, 0);
    const Box3 everywhere = Cube(-1000, -1000, -1000, 3000);

    // Entry 35 lies near x = 105; a query box at the other end misses it.
    const Box3 wrongPlace = Cube(0, 0, 0);
    tree.Remove(wrongPlace.min, wrongPlace.max, 35);
    EXPECT_EQ(Collect(tree, everywhere).count(35), 1u);

    const Box3 rightPlace = Cube(105, 0, 0);
    tree.Remove(rightPlace.min, rightPlace.max, 35);
    EXPECT_EQ(Collect(tree, everywhere).count(35), 0u);
    EXPECT_EQ(CheckNode(Inspect3::Root(tree), true), 39);
}

TEST(RTree, RemoveRemovesOneOfEqualValues)
{
    Tree3 tree;
    const Box3 b = Cube(0, 0, 0);
    tree.Insert(b.min, b.max, 5);
    tree.Insert(b.min, b.max, 5);
    tree.Remove(b.min, b.max, 5);
    EXPECT_EQ(tree.Search(b.min, b.max, {}), 1);
    tree.Remove(b.min, b.max, 5);
    EXPECT_EQ(tree.Search(b.min, b.max, {}), 0);
}

TEST(RTree, UnderfullLeafIsDissolvedAndRootShrinks)
{
    Tree3 tree;
    std::vector<Box3> boxes;
    for (int i = 0; i < 9; ++i) {
        boxes.push_back(Cube(i * 2.0, 0, 0));
        tree.Insert(boxes[i].min, boxes[i].max, i);
    }
    const auto& root = Inspect3::Root(tree);
    ASSERT_EQ(root.level, 1);

    // Take an entry of the child with 4 entries: it falls to 3, is dissolved,
    // its entries go into the other child, and the root with one child left
    // is replaced by that child.
    const int small = root.branches[0].child->count == 4 ? 0 : 1;
    const int victim = root.branches[small].child->branches[0].data;
    tree.Remove(boxes[victim].min, boxes[victim].max, victim);

    const auto& newRoot = Inspect3::Root(tree);
    EXPECT_EQ(newRoot.level, 0);
    EXPECT_EQ(newRoot.count, 8);
    std::set<int> expected;
    for (int i = 0; i < 9; ++i) {
        if (i != victim) {
            expected.insert(i);
        }
    }
    EXPECT_EQ(Collect(tree, Cube(-100, -100, -100, 300)), expected);
}

TEST(RTree, RemoveAllLeavesEmptyLeafRoot)
{
    Tree3 tree;
    for (int i = 0; i < 500; ++i) {
        const Box3 b = Cube(i % 10, i / 10 % 10, i / 100);
        tree.Insert(b.min, b.max, i);
    }
    ASSERT_GE(Inspect3::Root(tree).level, 2);
    tree.RemoveAll();
    EXPECT_EQ(Inspect3::Root(tree).level, 0);
    EXPECT_EQ(Inspect3::Root(tree).count, 0);
    const Box3 all = Cube(-100, -100, -100, 300);
    EXPECT_EQ(tree.Search(all.min, all.max, {}), 0);

    const Box3 b = Cube(0, 0, 0);
    tree.Insert(b.min, b.max, 1);
    EXPECT_EQ(tree.Search(all.min, all.max, {}), 1);
}

// The index must answer exactly like a scan over the stored boxes, through
// inserts, searches and removals that split, dissolve and shrink nodes.
TEST(RTree, MatchesBruteForceOnRandomBoxes)
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> pos(0.0, 100.0);
    std::uniform_real_distribution<double> ext(0.0, 5.0);
    const auto randomBox = [&]() {
        Box3 b;
        for (int d = 0; d < 3; ++d) {
            b.min[d] = pos(rng);
            // Some boxes are flat or points: the ball measure must cope.
            b.max[d] = b.min[d] + (rng() % 5 == 0 ? 0.0 : ext(rng));
        }
        return b;
    };

    Tree3 tree;
    std::vector<Box3> stored;
    std::vector<bool> alive;
    for (int i = 0; i < 3000; ++i) {
        stored.push_back(randomBox());
        alive.push_back(true);
        tree.Insert(stored[i].min, stored[i].max, i);
    }

    const auto compare = [&](int queries) {
        for (int q = 0; q < queries; ++q) {
            Box3 query = randomBox();
            for (int d = 0; d < 3; ++d) {
                query.max[d] += 10.0 * ext(rng);
            }
            std::set<int> expected;
            for (size_t i = 0; i < stored.size(); ++i) {
                if (alive[i] && Overlaps(stored[i], query)) {
                    expected.insert(static_cast<int>(i));
                }
            }
            const std::set<int> hits = Collect(tree, query);
            ASSERT_EQ(hits, expected) << "query " << q;
            ASSERT_EQ(tree.Search(query.min, query.max, {}), static_cast<int>(expected.size()));
        }
    };
    compare(200);
    EXPECT_EQ(CheckNode(Inspect3::Root(tree), true), 3000);

    // Remove two thirds in random order, each with its own box.
    std::vector<int> order(stored.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::shuffle(order.begin(), order.end(), rng);
    for (size_t k = 0; k < 2000; ++k) {
        const int i = order[k];
        tree.Remove(stored[i].min, stored[i].max, i);
        alive[i] = false;
    }
    compare(200);
    EXPECT_EQ(CheckNode(Inspect3::Root(tree), true), 1000);

    // Remove the rest: the tree ends as an empty leaf root.
    for (size_t k = 2000; k < order.size(); ++k) {
        const int i = order[k];
        tree.Remove(stored[i].min, stored[i].max, i);
        alive[i] = false;
    }
    EXPECT_EQ(Inspect3::Root(tree).level, 0);
    EXPECT_EQ(Inspect3::Root(tree).count, 0);
}

// The other instances in use: 64-bit point numbers in 2-D, and pointers with
// single-precision coordinates.
TEST(RTree, OtherInstancesIndexTheirData)
{
    zr::RTree<int64_t, double, 2, double, 8, 4> points;
    for (int64_t i = 0; i < 100; ++i) {
        const double p[2] = {static_cast<double>(i % 10), static_cast<double>(i / 10)};
        points.Insert(p, p, i);
    }
    const double lo[2] = {2.0, 3.0};
    const double hi[2] = {4.0, 3.0};
    std::set<int64_t> hits;
    points.Search(lo, hi, [&hits](const int64_t& v) {
        hits.insert(v);
        return true;
    });
    EXPECT_EQ(hits, (std::set<int64_t>{32, 33, 34}));

    int agents[20] = {};
    zr::RTree<int*, float, 3, float, 8, 4> index;
    for (int i = 0; i < 20; ++i) {
        const float p[3] = {static_cast<float>(i), 0.0f, 0.0f};
        index.Insert(p, p, &agents[i]);
    }
    const float p7[3] = {7.0f, 0.0f, 0.0f};
    index.Remove(p7, p7, &agents[7]);
    const float qlo[3] = {6.5f, -1.0f, -1.0f};
    const float qhi[3] = {8.5f, 1.0f, 1.0f};
    std::vector<int*> found;
    index.Search(qlo, qhi, [&found](int* const& a) {
        found.push_back(a);
        return true;
    });
    EXPECT_EQ(found, (std::vector<int*>{&agents[8]}));
}

}  // namespace
