// The SDK's main program as far as the SDK exists today: it meshes a small
// floor with a hole, stores the mesh in a versioned document and reads it back
// through the geometry factory; then it creates a project, saves it, opens the
// saved file again and validates it, reporting the issues found. It grows with
// the SDK towards simulating and analysing whole projects.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/VersionText.h"
#include "core/Exception.h"
#include "core/Tri3d.h"
#include "core/xml/Document.h"
#include "core/xml/Group.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/TriangleMesher.h"
#include "model/CompiledIssue.h"
#include "model/Issue.h"
#include "model/IssueSet.h"
#include "model/ObjectDB.h"
#include "model/Project.h"
#include "model/Settings.h"
#include "project/QXProjectData.h"

namespace {

// A 20 m x 10 m floor with a 4 m x 2 m shaft, in the horizontal plane (Y up).
std::vector<Tri3d> MeshFloor()
{
    const std::vector<Vec2d> points = {{0, 0}, {20, 0}, {20, 10}, {0, 10},
                                       {8, 4}, {8, 6},  {12, 6},  {12, 4}};
    const std::vector<Tri2d> triangles = TriangleMesher::TriangulatePolygon(points, {0, 1, 2, 3}, {{4, 5, 6, 7}});
    std::vector<Tri3d> floor;
    for (const Tri2d& t : triangles) {
        floor.emplace_back(Vec3d(t.a.x, 0.0, t.a.y), Vec3d(t.b.x, 0.0, t.b.y), Vec3d(t.c.x, 0.0, t.c.y));
    }
    return floor;
}

// Creates, saves, reopens and validates a project; the issues go to standard output.
int RunProject(const std::string& path)
{
    Project project;
    project.New();
    project.GetSettings().SetStartTimeInSeconds(8 * 3600);
    project.GetSettings().SetDurationInSeconds(3600);
    if (!project.SaveToFile(path)) {
        std::fprintf(stderr, "The project could not be saved to %s.\n", path.c_str());
        return 1;
    }

    Project reopened;
    IssueSet openIssues;
    // No stored object kinds exist yet, so the reader is given no object factory.
    QXProjectData data(path);
    reopened.Open(data, openIssues);
    std::printf("project saved to and reopened from %s: %d objects, start %d s, duration %d s\n", path.c_str(),
                reopened.GetObjectDB()->GetObjectCount(), reopened.GetSettings().GetStartTimeInSeconds(),
                reopened.GetSettings().GetDurationInSeconds());

    IssueSet issues;
    reopened.Validate(issues);
    std::printf("validation: %d issue(s)\n", issues.GetCount());
    for (const auto& issue : issues.GetIssues()) {
        const CompiledIssue record = issue->Compile(reopened.GetObjectDB());
        std::printf("  %d %s: %s\n", issue->GetCode(), record.title.c_str(), record.summary.c_str());
    }
    reopened.Close();
    return 0;
}

int Run(const std::string& path, const std::string& projectPath)
{
    const std::string version = FormatPackedVersion(kSdkRuntimeVersion);
    std::printf("Quorvix SDK %s\n", version.c_str());

    const geometry::MeshGeometry floor(MeshFloor(), geometry::MeshGeometry::S_DefaultWeldTolerance);
    std::printf("floor mesh: %d vertices, %d faces, %.2f m2\n", floor.GetVertexCount(), floor.GetFaceCount(),
                floor.GetTotalArea());

    xml::Document document;
    document.SetFormatVersion(version);
    document.SetContentVersion(version);
    xml::Group* root = document.CreateRoot("Project");
    floor.WriteXml(root->AddGroup("FloorGeometry"));
    document.SaveToFile(path, true);

    xml::Document reread;
    reread.LoadFromFile(path, true);
    const xml::Group* group = reread.GetRoot()->GetGroup("FloorGeometry", true);
    const std::unique_ptr<geometry::Geometry> loaded(geometry::Geometry::S_CreateFromXml(group));
    const auto* mesh = dynamic_cast<const geometry::MeshGeometry*>(loaded.get());
    if (mesh == nullptr) {
        std::fprintf(stderr, "The stored floor could not be read back.\n");
        return 1;
    }
    std::printf("read back from %s: %d faces, %.2f m2, content version %s\n", path.c_str(), mesh->GetFaceCount(),
                mesh->GetTotalArea(), reread.GetContentVersion().c_str());
    return RunProject(projectPath);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    const std::string path = argc > 1 ? argv[1] : (temp / "qxinfo-floor.xml").string();
    const std::string projectPath = argc > 2 ? argv[2] : (temp / "qxinfo-project.qxp").string();
    try {
        return Run(path, projectPath);
    } catch (const zr::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
