// Geometries rebuilt by the factory from their XML group (any registered
// kind: meshes, cuboids, drawings, pipes) and bodies holding several of them.
// A root group with "GeometryType" is one geometry, any other root a body.
// What reads writes a form that reads again and writes the same text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Tri3d.h"
#include "core/xml/Document.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/GeometryXml.h"
#include "model/scene/Body.h"
#include "geometry/CuboidGeometry.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PipeGeometry.h"

namespace {

using geometry::Geometry;

std::vector<qxfuzz::Seed> MakeSeeds()
{
    std::vector<qxfuzz::Seed> seeds;
    const geometry::MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, {{{0, 1, 2}}, {{0, 2, 3}}});
    seeds.emplace_back("mesh.xml", qxfuzz::SaveGeometry(mesh));
    seeds.emplace_back("cuboid.xml", qxfuzz::SaveGeometry(geometry::CuboidGeometry()));
    const geometry::PipeGeometry pipe({{0, 0, 0}, {1, 0, 0}, {1, 2, 0.5}}, 0.25, 0.5);
    seeds.emplace_back("pipe.xml", qxfuzz::SaveGeometry(pipe));
    geometry::DrawingGeometry drawing;
    drawing.AddPoint({0, 0});
    drawing.AddPoint({3, 0});
    drawing.AddPoint({3, 2});
    drawing.AddLine(0, 1);
    drawing.AddCircleArc(0, 1, 2);
    seeds.emplace_back("drawing.xml", qxfuzz::SaveGeometry(drawing));

    Body body;
    body.SetGeometries({mesh.Clone(), pipe.Clone()}, false);
    seeds.emplace_back("body.xml", qxfuzz::SaveBody(body));
    return seeds;
}

// Reads a text a geometry wrote; refusing it is a finding.
std::unique_ptr<Geometry> ReadWritten(const std::string& text)
{
    xml::Document document;
    qxfuzz::LoadSaved(document, text);
    std::unique_ptr<Geometry> geometry;
    try {
        geometry.reset(Geometry::S_CreateFromXml(document.GetRoot()));
    } catch (const zr::Exception& error) {
        qxfuzz::Finding("a written geometry is refused", error.what(), text);
    }
    if (!geometry) {
        qxfuzz::Finding("a written geometry does not read", text);
    }
    return geometry;
}

void CheckGeometry(const xml::Group& root)
{
    std::unique_ptr<Geometry> read;
    try {
        read.reset(Geometry::S_CreateFromXml(&root));
    } catch (const zr::Exception&) {
        return;
    }
    if (!read) {
        return;
    }
    const std::string first = qxfuzz::SaveGeometry(*read);
    const std::unique_ptr<Geometry> again = ReadWritten(first);
    if (!again->HasSameStructure(read.get())) {
        qxfuzz::Finding("a written geometry reads with another structure", first);
    }
    // A drawing's frame is made orthonormal again on reading, which moves
    // points in the sixth decimal: its text is checked by its own target. A
    // mesh read from loose triangles keeps double precision, while its
    // written form reads through single precision: the text settles after
    // one trip, so the second and third texts must agree.
    if (read->AsDrawingGeometry() == nullptr) {
        const std::string second = qxfuzz::SaveGeometry(*again);
        qxfuzz::ExpectSameText("write, read, write changed the geometry", second,
                               qxfuzz::SaveGeometry(*ReadWritten(second)));
    }
}

void CheckBody(const xml::Group& root)
{
    Body body;
    if (!qxfuzz::ReadInput(body, root)) {
        return;
    }
    const std::string first = qxfuzz::SaveBody(body);
    Body again;
    qxfuzz::ReadWritten(first, again, "body");
    if (again.GetGeometryCount() != body.GetGeometryCount()) {
        qxfuzz::Finding("a written body reads with another number of geometries", first);
    }
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    xml::Document document;
    if (!qxfuzz::LoadInput(document, data, size)) {
        return 0;
    }
    const xml::Group& root = *document.GetRoot();
    if (root.HasNode("GeometryType")) {
        CheckGeometry(root);
    } else {
        CheckBody(root);
    }
    return 0;
}
