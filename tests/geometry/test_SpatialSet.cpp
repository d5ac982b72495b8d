#include "geometry/SpatialSet.h"
#include "geometry/SpatialSetMeshFace.h"
#include "geometry/SpatialSetPickTests.h"

#include "geometry/MeshGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

using opensolid::Box3d;
using opensolid::Interval;
using opensolid::SpatialSet;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

double Centre(const Interval& i) { return i.lower + i.upper; }

template <class T>
std::vector<T> LeafOrder(const SpatialSet<T>& set)
{
    std::vector<T> out;
    if (set.IsEmpty()) return out;
    for (const auto& node : set.GetData()->nodes)
        if (node.leftChild == nullptr) out.push_back(*node.element);
    return out;
}

// Walks the tree recursively (the set itself never recurses) and checks every
// structural promise: pre-order layout, next links, hulls, and that each split
// puts the smaller centres on the left on the axis of its depth.
template <class T>
struct TreeChecker {
    const typename SpatialSet<T>::Data& data;
    std::vector<int> seen;

    using Node = opensolid::detail::SpatialSetNode<T>;

    static const Interval& Axis(const Interval& b, int) { return b; }
    static const Interval& Axis(const Box3d& b, int k) { return b[k]; }

    static bool SameBounds(const Interval& a, const Interval& b) { return a.lower == b.lower && a.upper == b.upper; }
    static bool SameBounds(const Box3d& a, const Box3d& b)
    {
        return SameBounds(a.x, b.x) && SameBounds(a.y, b.y) && SameBounds(a.z, b.z);
    }

    // Returns the leaves below `node` (count m) after checking them.
    std::vector<const Node*> Check(const Node* node, const Node* next, std::size_t m, int depth)
    {
        EXPECT_EQ(node->next, next);
        if (m == 1) {
            EXPECT_EQ(node->leftChild, nullptr);
            EXPECT_NE(node->element, nullptr);
            seen[static_cast<std::size_t>(node->element - data.elements.data())]++;
            EXPECT_TRUE(SameBounds(node->bounds, opensolid::SpatialSetBounds<T>::Of(*node->element)));
            return {node};
        }
        EXPECT_EQ(node->element, nullptr);
        EXPECT_EQ(node->leftChild, node + 1);
        const std::size_t h = m / 2;
        const Node* right = node + 2 * h;
        auto left = Check(node + 1, right, h, depth + 1);
        auto rightLeaves = Check(right, next, m - h, depth + 1);
        auto hull = left.front()->bounds;
        for (auto* l : left) hull = hull.Hull(l->bounds);
        for (auto* l : rightLeaves) hull = hull.Hull(l->bounds);
        EXPECT_TRUE(SameBounds(node->bounds, hull));
        const int axis = depth % 3;
        double maxLeft = -std::numeric_limits<double>::infinity();
        double minRight = std::numeric_limits<double>::infinity();
        for (auto* l : left) maxLeft = std::max(maxLeft, Centre(Axis(l->bounds, axis)));
        for (auto* l : rightLeaves) minRight = std::min(minRight, Centre(Axis(l->bounds, axis)));
        EXPECT_LE(maxLeft, minRight) << "split at depth " << depth << " over " << m << " elements";
        left.insert(left.end(), rightLeaves.begin(), rightLeaves.end());
        return left;
    }

    void Run()
    {
        const std::size_t n = data.elements.size();
        seen.assign(n, 0);
        if (n == 0) {
            EXPECT_TRUE(data.nodes.empty());
            return;
        }
        ASSERT_EQ(data.nodes.size(), 2 * n - 1);
        Check(data.nodes.data(), nullptr, n, 0);
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(seen[i], 1) << "element " << i;
    }
};

std::vector<Vec3d> RandomPoints(std::mt19937& rng, std::size_t n, double extent)
{
    std::uniform_real_distribution<double> d(-extent, extent);
    std::vector<Vec3d> pts(n);
    for (auto& p : pts) p = {d(rng), d(rng), d(rng)};
    return pts;
}

// The greedy grouping by brute force: leaves in leaf order, each ungrouped one
// takes every later ungrouped one within the tolerance.
template <class T>
std::vector<int64_t> BruteForceMerge(const SpatialSet<T>& set, double t, std::vector<int64_t>& reps)
{
    const auto& elements = set.GetElements();
    std::vector<int64_t> leafIndex;
    for (const auto& node : set.GetData()->nodes)
        if (node.leftChild == nullptr) leafIndex.push_back(node.element - elements.data());
    std::vector<int64_t> of(elements.size(), -1);
    int64_t count = 0;
    for (std::size_t a = 0; a < leafIndex.size(); ++a) {
        const auto i = static_cast<std::size_t>(leafIndex[a]);
        if (of[i] != -1) continue;
        of[i] = count;
        reps.push_back(leafIndex[a]);
        for (std::size_t b = a + 1; b < leafIndex.size(); ++b) {
            const auto j = static_cast<std::size_t>(leafIndex[b]);
            if (of[j] == -1 && opensolid::detail::WithinTolerance(elements[i], elements[j], t)) of[j] = count;
        }
        ++count;
    }
    return of;
}

}  // namespace

TEST(SpatialSetInterval, HullAndOverlapFollowNaNRules)
{
    EXPECT_TRUE(Interval().IsEmpty());
    EXPECT_FALSE(Interval(kNaN, 1.0).IsEmpty());

    const Interval a(1.0, 2.0);
    const Interval h = a.Hull(Interval());
    EXPECT_EQ(h.lower, 1.0);
    EXPECT_EQ(h.upper, 2.0);
    EXPECT_EQ(Interval().Hull(a).lower, 1.0);
    // A NaN end of the other operand never replaces an end.
    const Interval half = a.Hull(Interval(kNaN, 5.0));
    EXPECT_EQ(half.lower, 1.0);
    EXPECT_EQ(half.upper, 5.0);
    const Interval wide = a.Hull(Interval(-1.0, 1.5));
    EXPECT_EQ(wide.lower, -1.0);
    EXPECT_EQ(wide.upper, 2.0);

    struct Case { Interval b; double t; bool overlaps; };
    const Case cases[] = {
        {{2.0, 3.0}, 0.0, true},      // touching ends
        {{2.1, 3.0}, 0.0, false},
        {{2.1, 3.0}, 0.1, true},      // gap closed by the tolerance
        {{-1.0, 0.9}, 0.05, false},
        {{-1.0, 0.9}, 0.1, true},
        {{1.2, 1.3}, 0.0, true},      // inside
        {Interval(), 1.0, false},     // empty never overlaps
        {{kNaN, 1.5}, 0.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.Overlaps(c.b, c.t), c.overlaps) << c.b.lower << " " << c.b.upper << " t " << c.t;
    }
    const Box3d box(a, a, a);
    EXPECT_TRUE(box.Overlaps(Box3d({2, 3}, {0, 1}, {1.5, 1.5}), 0.0));
    EXPECT_FALSE(box.Overlaps(Box3d({2, 3}, {0, 1}, {2.5, 3}), 0.0));
}

TEST(SpatialSet, EmptyAndSingleElement)
{
    SpatialSet<Vec3d> none;
    EXPECT_TRUE(none.IsEmpty());
    SpatialSet<Vec3d> empty(std::vector<Vec3d>{});
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.GetData()->nodes.empty());
    auto all = [](const Box3d&) { return true; };
    EXPECT_EQ(none.Select(all).begin(), none.Select(all).end());
    EXPECT_EQ(empty.Select(all).begin(), empty.Select(all).end());
    std::vector<int64_t> reps{7, 7};
    EXPECT_TRUE(empty.MergeWithinTolerance(reps, 1.0).empty());
    EXPECT_TRUE(reps.empty());

    SpatialSet<Vec3d> one(std::vector<Vec3d>{{1, 2, 3}});
    ASSERT_EQ(one.GetData()->nodes.size(), 1u);
    int hits = 0;
    for (const Vec3d& p : one.Select(all)) {
        EXPECT_EQ(p, Vec3d(1, 2, 3));
        ++hits;
    }
    EXPECT_EQ(hits, 1);
    auto far = [](const Box3d& b) { return b.Overlaps(Box3d::S_FromPoint({5, 5, 5}), 0.1); };
    EXPECT_EQ(one.Select(far).begin(), one.Select(far).end());
}

TEST(SpatialSet, LeafOrderOfSmallSets)
{
    // The root splits on x, each pair on y, where the equal y keeps the order
    // the x sort left.
    SpatialSet<Vec3d> corners(std::vector<Vec3d>{{0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}});
    const std::vector<Vec3d> expected{{0, 0, 0}, {0, 0, 1}, {2, 0, 0}, {2, 0, 1}};
    EXPECT_EQ(LeafOrder(corners), expected);

    // Equal centres keep the given order, for a pair and in a short range.
    SpatialSet<Vec3d> pair(std::vector<Vec3d>{{1, 5, 0}, {1, -5, 0}});
    EXPECT_EQ(LeafOrder(pair), (std::vector<Vec3d>{{1, 5, 0}, {1, -5, 0}}));
    SpatialSet<double> numbers(std::vector<double>{3, 1, 2, 1, 3, 0});
    EXPECT_EQ(LeafOrder(numbers), (std::vector<double>{0, 1, 1, 2, 3, 3}));
    std::vector<Vec3d> sameX;
    for (int i = 0; i < 20; ++i) sameX.push_back({0, 0, double(i)});
    SpatialSet<Vec3d> column(sameX);
    // Every split is on x first, where all centres are equal: the stable sort
    // leaves the first ten in the left half.
    auto leaves = LeafOrder(column);
    for (int i = 0; i < 10; ++i) EXPECT_LT(leaves[i].z, 10.0);
}

TEST(SpatialSet, TreeStructureOnRandomData)
{
    std::mt19937 rng(12345);
    for (std::size_t n : {2u, 3u, 5u, 31u, 33u, 64u, 65u, 200u, 1000u}) {
        SCOPED_TRACE(n);
        SpatialSet<Vec3d> points(RandomPoints(rng, n, 10.0));
        TreeChecker<Vec3d>{*points.GetData(), {}}.Run();

        std::uniform_real_distribution<double> d(-100, 100);
        std::vector<double> values(n);
        for (auto& v : values) v = std::round(d(rng));  // many equal values
        SpatialSet<double> numbers(values);
        TreeChecker<double>{*numbers.GetData(), {}}.Run();
    }
}

TEST(SpatialSet, BoxSelectionMatchesBruteForce)
{
    std::mt19937 rng(777);
    const auto points = RandomPoints(rng, 2000, 10.0);
    SpatialSet<Vec3d> set(points);
    std::uniform_real_distribution<double> d(-11, 11);
    for (int q = 0; q < 50; ++q) {
        const double ax = d(rng), ay = d(rng), az = d(rng);
        const Box3d query({ax, ax + 3}, {ay, ay + 4}, {az, az + 2});
        const double tol = q % 2 ? 0.25 : 0.0;
        std::vector<int64_t> got;
        auto sel = set.Select([&](const Box3d& b) { return b.Overlaps(query, tol); });
        for (auto it = sel.begin(); it != sel.end(); ++it) {
            EXPECT_EQ(*it, points[static_cast<std::size_t>(it.ElementIndex())]);
            got.push_back(it.ElementIndex());
        }
        std::vector<int64_t> want;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (Box3d::S_FromPoint(points[i]).Overlaps(query, tol)) want.push_back(int64_t(i));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << "query " << q;
    }

    // Numbers with interval overlap.
    std::vector<double> values(500);
    for (auto& v : values) v = d(rng);
    SpatialSet<double> numbers(values);
    const Interval window(-1.0, 2.5);
    int64_t count = 0;
    for (double v : numbers.Select([&](const Interval& i) { return i.Overlaps(window, 0.0); })) {
        EXPECT_TRUE(v >= -1.0 && v <= 2.5);
        ++count;
    }
    EXPECT_EQ(count, std::count_if(values.begin(), values.end(), [](double v) { return v >= -1.0 && v <= 2.5; }));

    // A predicate that rejects the root yields nothing, whatever the leaves say.
    const Interval rootBounds = numbers.GetData()->nodes[0].bounds;
    auto onlyLeaves = [&](const Interval& i) { return !(i.lower == rootBounds.lower && i.upper == rootBounds.upper); };
    EXPECT_EQ(numbers.Select(onlyLeaves).begin(), numbers.Select(onlyLeaves).end());
}

TEST(SpatialSet, FaceSetSelectsFacesByBox)
{
    // A 10 x 10 grid of quads in the plane y = 0, two faces each.
    std::vector<Vec3d> vertices;
    std::vector<std::array<int32_t, 3>> faces;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) vertices.push_back({double(i), 0.0, double(j)});
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const int a = i * 11 + j, b = a + 11, c = b + 1, e = a + 1;
            faces.push_back({a, b, c});
            faces.push_back({a, c, e});
        }
    const geometry::MeshGeometry mesh(vertices, faces);
    std::vector<geometry::MeshFaceHandle> handles;
    for (int32_t f = 0; f < int32_t(faces.size()); ++f) handles.push_back({&mesh, f});
    SpatialSet<geometry::MeshFaceHandle> set(handles);
    TreeChecker<geometry::MeshFaceHandle>{*set.GetData(), {}}.Run();

    // The box [2.5, 3.5] x [3.2, 3.4] (x, z) touches the faces of quads (2..3, 3).
    const Box3d query({2.5, 3.5}, {-1, 1}, {3.2, 3.4});
    std::vector<int32_t> got;
    for (const auto& h : set.Select([&](const Box3d& b) { return b.Overlaps(query, 0.0); })) got.push_back(h.faceIndex);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int32_t>{46, 47, 66, 67}));

    // An index that names no face has the box of the origin.
    const Box3d bad = opensolid::SpatialSetBounds<geometry::MeshFaceHandle>::Of({&mesh, 500});
    EXPECT_EQ(bad.x.lower, 0.0);
    EXPECT_EQ(bad.x.upper, 0.0);
    EXPECT_EQ(bad.z.upper, 0.0);
    const Box3d negative = opensolid::SpatialSetBounds<geometry::MeshFaceHandle>::Of({&mesh, -1});
    EXPECT_EQ(negative.y.upper, 0.0);
}

TEST(SpatialSet, PickRayWalkKeepsEveryHitFace)
{
    // The same 10 x 10 grid in the plane y = 0, picked by a thin vertical ray.
    std::vector<Vec3d> vertices;
    std::vector<std::array<int32_t, 3>> faces;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) vertices.push_back({double(i), 0.0, double(j)});
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const int a = i * 11 + j, b = a + 11, c = b + 1, e = a + 1;
            faces.push_back({a, b, c});
            faces.push_back({a, c, e});
        }
    const geometry::MeshGeometry mesh(vertices, faces);
    std::vector<geometry::MeshFaceHandle> handles;
    for (int32_t f = 0; f < mesh.GetFaceCount(); ++f) handles.push_back({&mesh, f});
    SpatialSet<geometry::MeshFaceHandle> set(handles);

    const Frame3d view({0, 20, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    for (const auto& [x, z, scale] : {std::tuple{3.3, 4.7, 1.0}, std::tuple{6.6, 4.7, 2.0}, std::tuple{0.2, 9.9, 1.0}}) {
        SCOPED_TRACE(x);
        const geometry::PickRay ray(Axis3d({0, -1, 0}, {x, 10, z}), 0.01, 0.0, view, 0.0);
        std::vector<int32_t> selected;
        if (scale == 1.0) {
            for (const auto& h : set.Select(opensolid::PickRayBoxTest{&ray})) selected.push_back(h.faceIndex);
        } else {
            for (const auto& h : set.Select(opensolid::ScaledPickRayBoxTest{&ray, {scale, 1, 1}})) selected.push_back(h.faceIndex);
        }
        EXPECT_LT(selected.size(), handles.size() / 4);  // the walk prunes
        int hits = 0;
        for (int32_t f = 0; f < mesh.GetFaceCount(); ++f) {
            Tri3d t = mesh.GetFace(f);
            t.first.x *= scale;
            t.second.x *= scale;
            t.third.x *= scale;
            if (ray.HitsTriangle(t, false)) {
                ++hits;
                EXPECT_NE(std::find(selected.begin(), selected.end(), f), selected.end()) << "face " << f << " pruned";
            }
        }
        EXPECT_GE(hits, 1);
    }
}

TEST(SpatialSet, ScaledBoundsMultiplyBothEnds)
{
    const Box3d box({1, 3}, {-2, 4}, {0.5, 0.75});
    const auto s = box.ToScaledBoundingBox({2, 1, -1});
    EXPECT_EQ(s.min, Vec3d(2, -2, -0.5));
    EXPECT_EQ(s.max, Vec3d(6, 4, -0.75));  // not swapped
    const auto plain = box.ToBoundingBox();
    EXPECT_EQ(plain.min, Vec3d(1, -2, 0.5));
    EXPECT_EQ(plain.max, Vec3d(3, 4, 0.75));
}

TEST(SpatialSetMerge, SmallCases)
{
    {
        SpatialSet<double> set(std::vector<double>{0, 0.6, 1.2});
        std::vector<int64_t> of;
        const auto reps = set.MergeWithinTolerance(of, 1.0);
        ASSERT_EQ(reps.size(), 2u);
        EXPECT_EQ(reps[0], (std::pair<double, int64_t>(0.0, 0)));
        EXPECT_EQ(reps[1], (std::pair<double, int64_t>(1.2, 2)));
        EXPECT_EQ(of, (std::vector<int64_t>{0, 0, 1}));
    }
    {
        SpatialSet<Vec3d> set(std::vector<Vec3d>{{1, 1, 1}, {1, 1, 1}});
        std::vector<int64_t> of;
        const auto reps = set.MergeWithinTolerance(of, 1e-6);
        ASSERT_EQ(reps.size(), 1u);
        EXPECT_EQ(reps[0].point, Vec3d(1, 1, 1));
        EXPECT_EQ(reps[0].elementIndex, 0);
        EXPECT_EQ(of, (std::vector<int64_t>{0, 0}));
    }
    {
        // A NaN coordinate gives an empty axis, so the point joins nothing.
        SpatialSet<Vec3d> set(std::vector<Vec3d>{{0, 0, 0}, {kNaN, 0, 0}, {0, 0, 0}, {kNaN, 0, 0}});
        std::vector<int64_t> of;
        const auto reps = set.MergeWithinTolerance(of, 1.0);
        EXPECT_EQ(reps.size(), 3u);
        EXPECT_EQ(of[0], of[2]);
        EXPECT_NE(of[1], of[3]);
        EXPECT_NE(of[1], of[0]);
    }
}

TEST(SpatialSetMerge, RandomPointsMatchBruteForce)
{
    std::mt19937 rng(4242);
    for (double t : {0.0, 0.05, 0.3, 1.0}) {
        SCOPED_TRACE(t);
        // Points on a coarse lattice with jitter, so exact and near duplicates abound.
        std::uniform_int_distribution<int> cell(0, 7);
        std::uniform_real_distribution<double> jitter(-0.1, 0.1);
        std::vector<Vec3d> pts(1500);
        for (auto& p : pts) p = {cell(rng) * 0.5 + jitter(rng), cell(rng) * 0.5, cell(rng) * 0.5 + jitter(rng)};
        SpatialSet<Vec3d> set(pts);
        std::vector<int64_t> of;
        const auto reps = set.MergeWithinTolerance(of, t);
        std::vector<int64_t> wantReps;
        const auto want = BruteForceMerge(set, t, wantReps);
        EXPECT_EQ(of, want);
        ASSERT_EQ(reps.size(), wantReps.size());
        for (std::size_t r = 0; r < reps.size(); ++r) {
            EXPECT_EQ(reps[r].elementIndex, wantReps[r]);
            EXPECT_EQ(reps[r].point, pts[static_cast<std::size_t>(wantReps[r])]);
        }

        std::vector<double> values(800);
        std::uniform_real_distribution<double> d(0, 50);
        for (auto& v : values) v = std::round(d(rng) * 4) / 4;
        SpatialSet<double> numbers(values);
        std::vector<int64_t> numOf;
        const auto numReps = numbers.MergeWithinTolerance(numOf, t);
        std::vector<int64_t> wantNumReps;
        EXPECT_EQ(numOf, BruteForceMerge(numbers, t, wantNumReps));
        EXPECT_EQ(numReps.size(), wantNumReps.size());
    }
}

TEST(SpatialSet, ConcurrentSelectionsAgree)
{
    std::mt19937 rng(99);
    SpatialSet<Vec3d> set(RandomPoints(rng, 5000, 20.0));
    const Box3d query({-5, 5}, {-5, 5}, {-5, 5});
    auto countHits = [&] {
        int64_t n = 0;
        for (const auto& p : set.Select([&](const Box3d& b) { return b.Overlaps(query, 0.0); })) n += p.x < 100;
        return n;
    };
    const int64_t expected = countHits();
    std::vector<int64_t> results(4, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            SpatialSet<Vec3d> copy = set;  // handles share the data
            for (int k = 0; k < 20; ++k) results[std::size_t(i)] = countHits();
        });
    for (auto& t : threads) t.join();
    for (int64_t r : results) EXPECT_EQ(r, expected);
}
