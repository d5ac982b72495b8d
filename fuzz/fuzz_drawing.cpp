// Drawings read from their XML group (geometry/DrawingXml.cpp): a group is
// refused (false or zr::Exception) or gives a drawing whose derived data can
// all be computed, and which writes a form that reads back with the same
// shapes and points. Point positions are compared with a tolerance: reading
// makes the stored frame orthonormal again, which moves points in the sixth
// decimal that the text keeps.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/GeometryXml.h"
#include "geometry/DrawingCacheData.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingRegionData.h"
#include "geometry/NumberText.h"

namespace {

using geometry::DrawingGeometry;

std::vector<qxfuzz::Seed> MakeSeeds()
{
    std::vector<qxfuzz::Seed> seeds;

    DrawingGeometry lines;
    lines.AddPoint({0, 0});
    lines.AddPoint({4, 0});
    lines.AddPoint({4, 3});
    lines.AddPoint({0, 3});
    lines.AddLine(0, 1);
    lines.AddLine(1, 2);
    lines.AddLine(2, 3);
    lines.AddLine(3, 0);
    lines.AddLine(0, 2);
    seeds.emplace_back("lines.xml", qxfuzz::SaveGeometry(lines));

    DrawingGeometry every;
    for (int i = 0; i < 6; ++i) {
        every.AddPoint({static_cast<double>(i), static_cast<double>(i * i) * 0.5});
    }
    every.SetFrame({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    every.AddSpline({0, 1, 2}, 2, {1, 0.5, 1}, {0, 0, 0, 1, 1, 1});
    every.AddCircle(0, 1);
    every.AddEllipseArc(0, 1, 2, 3, 4);
    every.AddLine(4, 5);
    every.AddEllipse(0, 1, 2);
    every.AddCircleArc(3, 4, 5);
    seeds.emplace_back("every-kind.xml", qxfuzz::SaveGeometry(every));

    DrawingGeometry arcs;
    arcs.AddPoint({0, 0});
    arcs.AddPoint({1, 1});
    arcs.AddPoint({2, 0});
    arcs.AddPoint({1, -0.5});
    arcs.AddCircleArc(0, 1, 2);
    arcs.AddCircleArc(2, 3, 0);
    seeds.emplace_back("arcs.xml", qxfuzz::SaveGeometry(arcs));
    return seeds;
}

// Every derived datum a drawing computes from what it read.
void ComputeDerivedData(const DrawingGeometry& d)
{
    qxfuzz::Query([&] { d.GetPoints3d(); });
    for (int i = 0; i < d.GetShapeCount(); ++i) {
        qxfuzz::Query([&] { d.IsShapeValid(i); });
        qxfuzz::Query([&] { d.IsShapeCollapsed(i); });
        qxfuzz::Query([&] { d.shapePointCache.Get(d, i); });
        qxfuzz::Query([&] { d.perShapeEdgeInfoCache.Get(d, i); });
        qxfuzz::Query([&] { d.shape2dPointCache.Get(d, i); });
        qxfuzz::Query([&] { d.shape2dLineCache.Get(d, i); });
        qxfuzz::Query([&] { d.shape3dLineCache.Get(d, i); });
        qxfuzz::Query([&] { d.shapeBoundingBoxCache.Get(d, i); });
        qxfuzz::Query([&] { d.perShapeCentroidCache.Get(d, i); });
    }
    qxfuzz::Query([&] { d.shapeFlat2dLineData.Get(d); });
    qxfuzz::Query([&] { d.outlineData.Get(d); });
    qxfuzz::Query([&] { d.drawingCentroidData.Get(d); });
    qxfuzz::Query([&] { d.drawingBoundingBoxData.Get(d); });
    qxfuzz::Query([&] { d.drawingBoundingSphereData.Get(d); });
    qxfuzz::Query([&] { d.pointShapeData.Get(d); });
    qxfuzz::Query([&] { d.intersectionData.Get(d); });
    qxfuzz::Query([&] { d.region2dData.Get(d); });
    qxfuzz::Query([&] { d.region3dData.Get(d); });
}

// The document text without the frame and the points: the shape lists.
std::string ShapeText(const std::string& text)
{
    xml::Document document;
    qxfuzz::LoadSaved(document, text);
    xml::Group* root = document.GetRoot();
    for (const char* name : {"Origin", "XAxis", "YAxis", "PointData"}) {
        root->TakeNode(name, false);
    }
    std::string shapes;
    document.SaveToBuffer(shapes, true);
    return shapes;
}

bool Finite(const Vec3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The axes are stored with six decimals and the points relative to point 0,
// so a point may move by about 1e-6 of the drawing's extent.
void ExpectSamePoints(const DrawingGeometry& read, const DrawingGeometry& again, const std::string& text)
{
    if (read.GetPointCount() != again.GetPointCount()) {
        qxfuzz::Finding("a written drawing reads with another number of points", text);
    }
    const std::vector<Vec3d>& first = read.GetPoints3d();
    const std::vector<Vec3d>& second = again.GetPoints3d();
    double extent = 1.0;
    for (const std::vector<Vec3d>* points : {&first, &second}) {
        for (const Vec3d& p : *points) {
            if (Finite(p)) {
                extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
            }
        }
    }
    const double tolerance = 1e-4 * extent;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vec3d& a = first[i];
        const Vec3d& b = second[i];
        if (!Finite(a) || !Finite(b)) {
            continue;
        }
        if (std::fabs(a.x - b.x) > tolerance || std::fabs(a.y - b.y) > tolerance ||
            std::fabs(a.z - b.z) > tolerance) {
            qxfuzz::Finding("a written drawing reads with a point moved", text,
                            "point " + std::to_string(i) + " from " + FormatVec3d(a, 6) + " to " +
                                FormatVec3d(b, 6));
        }
    }
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DrawingGeometry read;
    if (!qxfuzz::ReadInput(read, data, size)) {
        return 0;
    }
    ComputeDerivedData(read);

    const std::string first = qxfuzz::SaveGeometry(read);
    DrawingGeometry again;
    qxfuzz::ReadWritten(first, again, "drawing");
    if (!again.HasSameStructure(&read)) {
        qxfuzz::Finding("a written drawing reads with other shapes", first);
    }
    const std::string second = qxfuzz::SaveGeometry(again);
    qxfuzz::ExpectSameText("write, read, write changed the drawing's shapes", ShapeText(first), ShapeText(second));
    ExpectSamePoints(read, again, first);
    return 0;
}
