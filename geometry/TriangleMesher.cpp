#include "geometry/TriangleMesher.h"

#include "core/Exception.h"
#include "core/Vec3d.h"
#include "geometry/SpatialSet.h"

// CGAL stays in this one translation unit: it is costly to compile.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <new>
#include <queue>
#include <string>
#include <utility>

namespace {

// Node number of a triangulation vertex; -1 until the vertex gets one, so the
// nodes a refinement adds can be told apart.
struct NodeId {
    int value = -1;
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<NodeId, Kernel, CGAL::Delaunay_mesh_vertex_base_2<Kernel>>;
// Face info: the number of loops enclosing the face (its nesting level).
using FaceBase = CGAL::Triangulation_face_base_with_info_2<int, Kernel, CGAL::Delaunay_mesh_face_base_2<Kernel>>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Loops may touch at points and share segments but never cross: a crossing
// would need a constructed point and throws instead.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, DataStructure,
                                                         CGAL::No_constraint_intersection_requiring_constructions_tag>;
using Criteria = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;
using Mesher = CGAL::Delaunay_mesher_2<Cdt, Criteria>;
using CgalPoint = Cdt::Point;

constexpr double kPolygonMergeTolerance = 1e-9;
constexpr double kRegionMergeTolerance = 1e-6;
// No refinement may grow beyond this many triangles, whatever the node limit,
// so a tiny target length on a large region fails instead of exhausting memory.
constexpr double kMaxTriangles = 2.0e7;
// Smallest angle bound of the refinement: sin^2 of about 20.7 degrees.
constexpr double kShapeBound = 0.125;

// What the mesher is asked to do: nodes (numbered by position), closed loops of
// node numbers (the closing edge implied), and nodes the mesh must contain.
struct MeshInput {
    std::vector<Vec2d> nodes;
    std::vector<std::vector<int>> loops;
    std::vector<int> hardNodes;
};

struct MeshOutput {
    std::vector<Vec2d> nodes;
    std::vector<std::array<int, 3>> triangles;
};

[[noreturn]] void Fail(const std::string& message) { throw zr::Exception(message); }

// For every node the lowest node number among the nodes within the tolerance
// of the same representative.
std::vector<int> MergeNodes(const std::vector<Vec2d>& nodes, double tolerance)
{
    std::vector<Vec3d> points;
    points.reserve(nodes.size());
    for (const Vec2d& p : nodes) points.emplace_back(p.x, p.y, 0.0);
    const opensolid::SpatialSet<Vec3d> set(std::move(points));
    std::vector<int64_t> group;
    const auto representatives = set.MergeWithinTolerance(group, tolerance);
    std::vector<int> lowest(representatives.size(), -1);
    for (std::size_t i = 0; i < group.size(); ++i) {
        int& low = lowest[static_cast<std::size_t>(group[i])];
        if (low == -1 || static_cast<int>(i) < low) low = static_cast<int>(i);
    }
    std::vector<int> merged(nodes.size());
    for (std::size_t i = 0; i < group.size(); ++i) merged[i] = lowest[static_cast<std::size_t>(group[i])];
    return merged;
}

// Nesting levels by flooding from the unbounded face: crossing a constrained
// edge enters one loop more. Faces at odd levels are inside the region.
void MarkDomain(Cdt& cdt)
{
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) f->info() = -1;
    std::queue<Cdt::Face_handle> border;
    border.push(cdt.infinite_face());
    int level = 0;
    while (!border.empty()) {
        std::queue<Cdt::Face_handle> next;
        while (!border.empty()) {
            const Cdt::Face_handle start = border.front();
            border.pop();
            if (start->info() != -1) continue;
            std::queue<Cdt::Face_handle> flood;
            start->info() = level;
            flood.push(start);
            while (!flood.empty()) {
                const Cdt::Face_handle f = flood.front();
                flood.pop();
                for (int i = 0; i < 3; ++i) {
                    const Cdt::Face_handle n = f->neighbor(i);
                    if (n->info() != -1) continue;
                    if (cdt.is_constrained(Cdt::Edge(f, i))) {
                        next.push(n);
                    } else {
                        n->info() = level;
                        flood.push(n);
                    }
                }
            }
        }
        border = std::move(next);
        ++level;
    }
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
        f->set_in_domain(!cdt.is_infinite(f) && f->info() % 2 == 1);
    }
}

double DomainArea(const Cdt& cdt)
{
    double area = 0.0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (f->is_in_domain()) area += std::abs(CGAL::area(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point()));
    }
    return area;
}

struct Refinement {
    double sizeBound = 0.0;  // longest edge allowed
    int64_t nodeLimit = 0;
};

// Builds the constrained triangulation of the input, marks the region inside
// the loops, optionally refines it, and returns nodes and triangles. Throws
// zr::Exception when the loops cross or the refinement would be too large.
MeshOutput RunUnguarded(const MeshInput& input, double mergeTolerance, const Refinement* refinement,
                        double* domainArea)
{
    for (const Vec2d& p : input.nodes) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) Fail("A point of the polygon to triangulate is not a finite number.");
    }
    const std::vector<int> merged = MergeNodes(input.nodes, mergeTolerance);

    Cdt cdt;
    std::vector<Cdt::Vertex_handle> vertexOf(input.nodes.size());
    const auto vertex = [&](int node) {
        const int rep = merged[static_cast<std::size_t>(node)];
        Cdt::Vertex_handle& v = vertexOf[static_cast<std::size_t>(rep)];
        if (v == Cdt::Vertex_handle()) {
            const Vec2d& p = input.nodes[static_cast<std::size_t>(rep)];
            v = cdt.insert(CgalPoint(p.x, p.y));
            v->info().value = rep;
        }
        return v;
    };

    try {
        for (const auto& loop : input.loops) {
            for (std::size_t k = 0; k < loop.size(); ++k) {
                const int a = loop[k];
                const int b = loop[(k + 1) % loop.size()];
                if (merged[static_cast<std::size_t>(a)] == merged[static_cast<std::size_t>(b)]) continue;
                cdt.insert_constraint(vertex(a), vertex(b));
            }
        }
        for (int node : input.hardNodes) vertex(node);
    } catch (const Cdt::Intersection_of_constraints_exception&) {
        Fail("The loops of the polygon cross each other, so the polygon cannot be triangulated.");
    }
    if (cdt.dimension() < 2) Fail("The loops of the polygon enclose no area, so the polygon cannot be triangulated.");

    MarkDomain(cdt);
    const double area = DomainArea(cdt);
    if (domainArea != nullptr) *domainArea = area;

    if (refinement != nullptr) {
        const double s = refinement->sizeBound;
        // A refined triangle's edges mostly lie between s/2 and s, so an
        // equilateral triangle of side s/2 bounds the count from above.
        const double estimate = area / (std::sqrt(3.0) / 4.0 * 0.25 * s * s);
        if (!(estimate <= kMaxTriangles) || estimate > 2.0 * static_cast<double>(refinement->nodeLimit)) {
            Fail("Meshing the region would make too many triangles for the target length.");
        }
        Mesher mesher(cdt, Criteria(kShapeBound, s));
        mesher.init(true);
        mesher.refine_mesh();
        if (static_cast<int64_t>(cdt.number_of_vertices()) > refinement->nodeLimit) {
            Fail("Meshing the region made more nodes than the node limit allows.");
        }
    }

    MeshOutput out;
    out.nodes = input.nodes;
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) {
        if (v->info().value == -1) {
            v->info().value = static_cast<int>(out.nodes.size());
            out.nodes.emplace_back(v->point().x(), v->point().y());
        }
    }
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (!f->is_in_domain()) continue;
        out.triangles.push_back({f->vertex(0)->info().value, f->vertex(1)->info().value, f->vertex(2)->info().value});
    }
    return out;
}

// As RunUnguarded, with any other error of the triangulation turned into a
// zr::Exception, so callers see one kind of failure.
MeshOutput Run(const MeshInput& input, double mergeTolerance, const Refinement* refinement,
               double* domainArea = nullptr)
{
    try {
        return RunUnguarded(input, mergeTolerance, refinement, domainArea);
    } catch (const zr::Exception&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        Fail(std::string("The triangle mesher failed: ") + e.what());
    }
}

double LoopArea(const std::vector<Vec2d>& nodes, const std::vector<int>& loop)
{
    double twice = 0.0;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const Vec2d& a = nodes[static_cast<std::size_t>(loop[k])];
        const Vec2d& b = nodes[static_cast<std::size_t>(loop[(k + 1) % loop.size()])];
        twice += a.Cross(b);
    }
    return 0.5 * twice;
}

// The polygon mesher: the outer points first, then every hole's points as
// nodes of their own, triangulated without added nodes.
MeshOutput TriangulatePolygonNodes(const std::vector<Vec2d>& points, const std::vector<int>& outer,
                                   const std::vector<std::vector<int>>& holes)
{
    if (outer.size() > points.size()) {
        Fail("The outer loop has " + std::to_string(outer.size()) + " points but only " +
             std::to_string(points.size()) + " points were given.");
    }
    MeshInput input;
    input.nodes.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(outer.size()));
    std::vector<int> loop(outer.size());
    for (std::size_t i = 0; i < outer.size(); ++i) loop[i] = static_cast<int>(i);
    input.loops.push_back(std::move(loop));
    for (const auto& hole : holes) {
        std::vector<int> holeLoop;
        for (int index : hole) {
            if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
                Fail("A hole names the point " + std::to_string(index) + ", but only " + std::to_string(points.size()) +
                     " points were given.");
            }
            holeLoop.push_back(static_cast<int>(input.nodes.size()));
            input.nodes.push_back(points[static_cast<std::size_t>(index)]);
        }
        input.loops.push_back(std::move(holeLoop));
    }

    const double outerArea = std::abs(LoopArea(input.nodes, input.loops.front()));
    double holesArea = 0.0;
    for (std::size_t h = 1; h < input.loops.size(); ++h) holesArea += std::abs(LoopArea(input.nodes, input.loops[h]));

    // The triangulation runs first: it names the real fault of a point that
    // is not finite or of loops that cross (a bow tie also has no net area).
    double area = 0.0;
    MeshOutput out = Run(input, kPolygonMergeTolerance, nullptr, &area);
    if (!(outerArea > 0.0)) Fail("The outer loop of the polygon encloses no area, so it cannot be triangulated.");
    // A valid polygon is covered exactly; any other area means a hole lies
    // outside the outline or overlaps another hole, or an outline folds over
    // itself, and the parity of the loops no longer describes the region.
    const double expected = outerArea - holesArea;
    if (!(std::abs(area - expected) <= 1e-7 * (outerArea + holesArea)) || !(expected > 0.0)) {
        Fail("The holes of the polygon do not lie inside its outline without overlapping, so the polygon cannot be "
             "triangulated.");
    }
    return out;
}

// Appends the nodes that cut the segment from node a to node b into `count`
// equal parts (the ends excluded) and returns their numbers in order.
std::vector<int> AppendSegmentNodes(std::vector<Vec2d>& nodes, int a, int b, int64_t count)
{
    std::vector<int> added;
    const Vec2d p = nodes[static_cast<std::size_t>(a)];
    const Vec2d q = nodes[static_cast<std::size_t>(b)];
    for (int64_t k = 1; k < count; ++k) {
        const double t = static_cast<double>(k) / static_cast<double>(count);
        added.push_back(static_cast<int>(nodes.size()));
        nodes.push_back(p + (q - p) * t);
    }
    return added;
}

// Whole-number segment count int(length / target + 1), refused when it is not
// a sane number of nodes.
int64_t SegmentCount(double length, double targetLength, int64_t nodeLimit)
{
    const double count = length / targetLength + 1.0;
    if (!(count < static_cast<double>(nodeLimit)) || !(count < kMaxTriangles)) {
        Fail("Cutting the boundary to the target length would make too many nodes.");
    }
    return static_cast<int64_t>(count);
}

TriangleMesher::MeshResult MeshRegionsImpl(const std::vector<std::vector<Vec2d>>& loops,
                                          const std::vector<std::vector<Vec2d>>* lines,
                                          const TriangleMesher::MesherParameters& parameters)
{
    TriangleMesher::MeshResult result;
    try {
        if (!(parameters.targetLength > 0.0) || !std::isfinite(parameters.targetLength) ||
            !(parameters.settingAt64 > 0.0) || parameters.settingAt28 <= 0) {
            return result;
        }
        const int64_t nodeLimit = parameters.settingAt28;
        MeshInput input;
        for (const auto& points : loops) {
            if (points.empty()) continue;
            const int first = static_cast<int>(input.nodes.size());
            const int n = static_cast<int>(points.size());
            input.nodes.insert(input.nodes.end(), points.begin(), points.end());
            double length = 0.0;
            for (int k = 0; k < n; ++k) length += (points[static_cast<std::size_t>((k + 1) % n)] - points[static_cast<std::size_t>(k)]).Length();
            const int64_t count = SegmentCount(length, parameters.targetLength, nodeLimit);
            // The loop's corners are kept; each edge gets its share of the
            // segments so that all come out about length / count long.
            const double step = length / static_cast<double>(count);
            std::vector<int> loop;
            for (int k = 0; k < n; ++k) {
                const int a = first + k;
                const int b = first + (k + 1) % n;
                loop.push_back(a);
                const double edge = (input.nodes[static_cast<std::size_t>(b)] - input.nodes[static_cast<std::size_t>(a)]).Length();
                const int64_t parts = step > 0.0 ? std::max<int64_t>(1, std::llround(edge / step)) : 1;
                const auto added = AppendSegmentNodes(input.nodes, a, b, parts);
                loop.insert(loop.end(), added.begin(), added.end());
            }
            input.loops.push_back(std::move(loop));
        }
        if (lines != nullptr) {
            for (const auto& line : *lines) {
                if (line.size() < 2) continue;
                const int first = static_cast<int>(input.nodes.size());
                input.nodes.insert(input.nodes.end(), line.begin(), line.end());
                for (std::size_t k = 0; k < line.size(); ++k) input.hardNodes.push_back(first + static_cast<int>(k));
                const int64_t count = SegmentCount((line[1] - line[0]).Length(), parameters.targetLength, nodeLimit);
                const auto added = AppendSegmentNodes(input.nodes, first, first + 1, count);
                input.hardNodes.insert(input.hardNodes.end(), added.begin(), added.end());
            }
            if (input.hardNodes.empty()) return result;
        }
        if (static_cast<int64_t>(input.nodes.size()) > nodeLimit) return result;

        Refinement refinement;
        const double target = parameters.settingAt40 > 0 ? static_cast<double>(parameters.settingAt40) : parameters.targetLength;
        refinement.sizeBound = target * parameters.settingAt64;
        refinement.nodeLimit = nodeLimit;
        MeshOutput out = Run(input, kRegionMergeTolerance, &refinement);
        if (out.triangles.empty() || out.nodes.empty()) return result;
        result.nodes = std::move(out.nodes);
        result.triangles = std::move(out.triangles);
        result.innerNodes = std::move(input.hardNodes);
        result.success = true;
    } catch (const std::exception&) {
        // The region meshers report every failure through the result's flag.
        return TriangleMesher::MeshResult{};
    }
    return result;
}

}  // namespace

namespace TriangleMesher {

std::vector<Tri2d> TriangulatePolygon(const std::vector<Vec2d>& points, const std::vector<int>& outer,
                                      const std::vector<std::vector<int>>& holes)
{
    std::vector<Tri2d> triangles;
    if (outer.empty() && holes.empty()) return triangles;
    const MeshOutput out = TriangulatePolygonNodes(points, outer, holes);
    triangles.reserve(out.triangles.size());
    for (const auto& t : out.triangles) {
        triangles.emplace_back(out.nodes[static_cast<std::size_t>(t[0])], out.nodes[static_cast<std::size_t>(t[1])],
                               out.nodes[static_cast<std::size_t>(t[2])]);
    }
    return triangles;
}

std::vector<std::array<int, 3>> TriangulatePolygonIndexed(const std::vector<Vec2d>& points, const std::vector<int>& outer,
                                                          const std::vector<std::vector<int>>& holes)
{
    if (outer.empty() && holes.empty()) return {};
    return TriangulatePolygonNodes(points, outer, holes).triangles;
}

MeshResult TriangulatePolygonResult(const std::vector<Vec2d>& points, const std::vector<int>& outer,
                                    const std::vector<std::vector<int>>& holes)
{
    MeshResult result;
    try {
        if (outer.empty()) return result;
        MeshOutput out = TriangulatePolygonNodes(points, outer, holes);
        if (out.triangles.empty()) return result;
        result.nodes = std::move(out.nodes);
        result.triangles = std::move(out.triangles);
        result.success = true;
    } catch (const std::exception&) {
        return MeshResult{};
    }
    return result;
}

MeshResult MeshRegions(const std::vector<std::vector<Vec2d>>& loops)
{
    return MeshRegionsImpl(loops, nullptr, MesherParameters{});
}

MeshResult MeshRegions(const std::vector<std::vector<Vec2d>>& loops, const MesherParameters& parameters)
{
    return MeshRegionsImpl(loops, nullptr, parameters);
}

MeshResult MeshRegionsWithLines(const std::vector<std::vector<Vec2d>>& loops, const std::vector<std::vector<Vec2d>>& lines)
{
    return MeshRegionsImpl(loops, &lines, MesherParameters{});
}

MeshResult MeshRegionsWithLines(const std::vector<std::vector<Vec2d>>& loops, const std::vector<std::vector<Vec2d>>& lines,
                                const MesherParameters& parameters)
{
    return MeshRegionsImpl(loops, &lines, parameters);
}

std::vector<Tri2d> ResultToTriangles(const MeshResult& result)
{
    std::vector<Tri2d> triangles;
    triangles.reserve(result.triangles.size());
    const auto valid = [&](int n) { return n >= 0 && static_cast<std::size_t>(n) < result.nodes.size(); };
    for (const auto& t : result.triangles) {
        if (!valid(t[0]) || !valid(t[1]) || !valid(t[2])) continue;
        triangles.emplace_back(result.nodes[static_cast<std::size_t>(t[0])], result.nodes[static_cast<std::size_t>(t[1])],
                               result.nodes[static_cast<std::size_t>(t[2])]);
    }
    return triangles;
}

}  // namespace TriangleMesher
