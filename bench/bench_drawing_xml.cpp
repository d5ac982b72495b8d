// Reading and writing the XML form of an imported plan of 10,000 shapes: a
// grid of rooms drawn with lines, door swings as circle arcs, columns as
// circles and a few splines, with the end points shared through
// FindOrAddPoint as an importer does.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/xml/Document.h"
#include "core/xml/Group.h"
#include "geometry/DrawingGeometry.h"

namespace {

using geometry::DrawingGeometry;

constexpr int kShapeCount = 10000;

std::unique_ptr<DrawingGeometry> MakePlan()
{
    auto drawing = std::make_unique<DrawingGeometry>();
    int shapes = 0;
    for (int row = 0; shapes < kShapeCount; ++row) {
        for (int col = 0; col < 50 && shapes < kShapeCount; ++col) {
            const double x = col * 4.0;
            const double y = row * 4.0;
            const int a = drawing->FindOrAddPoint({x, y});
            const int b = drawing->FindOrAddPoint({x + 4.0, y});
            const int c = drawing->FindOrAddPoint({x, y + 4.0});
            drawing->AddLine(a, b);
            drawing->AddLine(a, c);
            shapes += 2;
            switch ((row + col) % 4) {
            case 0: {
                const int p = drawing->AddPoint({x + 1.0, y});
                const int q = drawing->AddPoint({x + 0.3, y + 0.7});
                const int r = drawing->AddPoint({x, y + 1.0});
                drawing->AddCircleArc(p, q, r);
                break;
            }
            case 1: {
                const int centre = drawing->AddPoint({x + 2.0, y + 2.0});
                const int rim = drawing->AddPoint({x + 2.2, y + 2.0});
                drawing->AddCircle(centre, rim);
                break;
            }
            case 2: {
                const int p0 = drawing->AddPoint({x + 0.5, y + 3.0});
                const int p1 = drawing->AddPoint({x + 1.5, y + 3.5});
                const int p2 = drawing->AddPoint({x + 2.5, y + 3.0});
                const int p3 = drawing->AddPoint({x + 3.5, y + 3.5});
                drawing->AddSpline({p0, p1, p2, p3}, 3, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
                break;
            }
            default:
                drawing->AddLine(b, c);
                break;
            }
            ++shapes;
        }
    }
    return drawing;
}

// The plan as project-file text, as a geometry group under a root.
std::string PlanText()
{
    xml::Document document;
    xml::Group* root = document.CreateRoot("Geometry");
    MakePlan()->WriteXml(root);
    std::string text;
    document.SaveToBuffer(text, true);
    return text;
}

void BM_DrawingXmlRead(benchmark::State& state)
{
    xml::Document document;
    document.LoadFromBuffer(PlanText(), true);
    const xml::Group* group = document.GetRoot();
    for (auto _ : state) {
        DrawingGeometry drawing;
        benchmark::DoNotOptimize(drawing.ReadXml(group));
        benchmark::DoNotOptimize(drawing.GetShapeCount());
    }
    state.SetItemsProcessed(state.iterations() * kShapeCount);
}
BENCHMARK(BM_DrawingXmlRead)->Unit(benchmark::kMillisecond);

// Parsing the text included, as when a project file is opened.
void BM_DrawingXmlParseAndRead(benchmark::State& state)
{
    const std::string text = PlanText();
    for (auto _ : state) {
        xml::Document document;
        document.LoadFromBuffer(text, true);
        std::unique_ptr<geometry::Geometry> drawing(geometry::Geometry::S_CreateFromXml(document.GetRoot()));
        benchmark::DoNotOptimize(drawing.get());
    }
    state.SetItemsProcessed(state.iterations() * kShapeCount);
}
BENCHMARK(BM_DrawingXmlParseAndRead)->Unit(benchmark::kMillisecond);

void BM_DrawingXmlWrite(benchmark::State& state)
{
    const std::unique_ptr<DrawingGeometry> drawing = MakePlan();
    for (auto _ : state) {
        xml::Group group("Geometry");
        benchmark::DoNotOptimize(drawing->WriteXml(&group));
    }
    state.SetItemsProcessed(state.iterations() * kShapeCount);
}
BENCHMARK(BM_DrawingXmlWrite)->Unit(benchmark::kMillisecond);

}  // namespace
