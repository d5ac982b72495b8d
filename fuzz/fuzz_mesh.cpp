// Meshes read from their XML group (geometry/MeshXml.cpp), in both forms:
// "Vertices" + "Faces", and the older loose "Triangles". A group is refused
// (false or zr::Exception) or gives a mesh whose measures and topology can be
// computed and which writes a form that reads and writes the same text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/GeometryXml.h"
#include "geometry/MeshGeometry.h"

namespace {

using geometry::MeshGeometry;

std::vector<qxfuzz::Seed> MakeSeeds()
{
    std::vector<qxfuzz::Seed> seeds;
    const MeshGeometry square({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, {{{0, 1, 2}}, {{0, 2, 3}}});
    seeds.emplace_back("square.xml", qxfuzz::SaveGeometry(square));

    const MeshGeometry tetrahedron({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                   {{{0, 2, 1}}, {{0, 1, 3}}, {{0, 3, 2}}, {{1, 2, 3}}});
    seeds.emplace_back("tetrahedron.xml", qxfuzz::SaveGeometry(tetrahedron));

    // The older form: loose triangles, welded on reading.
    xml::Document older("triangles.xml");
    xml::Group* root = older.CreateRoot("Geometry");
    root->AddElement(std::make_unique<xml::Element>("GeometryType", MeshGeometry::S_GetTypeName()));
    root->AddElement(std::make_unique<xml::Element>(
        "Triangles", std::vector<double>{0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1}));
    std::string text;
    older.SaveToBuffer(text, true);
    seeds.emplace_back("triangles.xml", text);
    return seeds;
}

void ComputeDerivedData(const MeshGeometry& mesh)
{
    qxfuzz::Query([&] { mesh.GetBoundingBoxd(); });
    qxfuzz::Query([&] { mesh.GetBoundingSphered(); });
    qxfuzz::Query([&] { mesh.GetCentroid(); });
    qxfuzz::Query([&] { mesh.GetComponentCount(0xFF); });
    qxfuzz::Query([&] { mesh.ForEachVertex([](const auto&...) {}); });
    qxfuzz::Query([&] { mesh.ForEachEdge([](const auto&...) {}); });
    qxfuzz::Query([&] { mesh.ForEachFace([](const auto&...) {}); });
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MeshGeometry read;
    if (!qxfuzz::ReadInput(read, data, size)) {
        return 0;
    }
    ComputeDerivedData(read);

    // The older "Triangles" form keeps double precision, while "Vertices"
    // reads through single precision: the text settles after one trip, so
    // the second and third texts must agree.
    const std::string first = qxfuzz::SaveGeometry(read);
    MeshGeometry again;
    qxfuzz::ReadWritten(first, again, "mesh");
    if (!again.HasSameStructure(&read)) {
        qxfuzz::Finding("a written mesh reads with another structure", first);
    }
    const std::string second = qxfuzz::SaveGeometry(again);
    MeshGeometry third;
    qxfuzz::ReadWritten(second, third, "mesh");
    qxfuzz::ExpectSameText("write, read, write changed the mesh", second, qxfuzz::SaveGeometry(third));
    return 0;
}
