// The SDK's main program as far as the SDK exists today: it meshes a small
// floor with a hole, stores the mesh in a versioned document and reads it back
// through the geometry factory; then it builds a project with named objects,
// saves it, opens the saved file again, shows that the objects came back and
// validates it, listing the issues found. It grows with the SDK towards
// simulating and analysing whole projects.
//
// Files go to a private temporary folder, removed at the end, unless an output
// folder is named (--output-dir).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/VersionText.h"
#include "core/Exception.h"
#include "core/Tri3d.h"
#include "core/xml/Document.h"
#include "core/xml/Group.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/TriangleMesher.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "project/Project.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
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

// A bookmark with only what every switchable object has (colour, enabled,
// visible): the model's own kinds do not exist yet, and this is enough to show
// named project objects surviving a save and a reopen.
class Bookmark : public SimObject {
public:
    explicit Bookmark(std::string name = std::string()) : SimObject(qx::GlobalID(), -1, std::move(name))
    {
        AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
        AddAttribute(std::make_unique<SimObjectAttr::Visible>());
    }
    SimObject* CreateBlank() const override { return new Bookmark(); }
    int GetTypeId() const override { return SimObjectBookmark; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }
};

std::unique_ptr<SimObject> CreateStoredObject(const std::string& kind, const std::string&)
{
    if (kind == GetObjectTypeIdentifier(SimObjectBookmark))
        return std::make_unique<Bookmark>();
    return nullptr;
}

std::string ClockText(int seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void PrintObjects(const ObjectDB& db)
{
    for (const int index : db.GetAllObjectIndexes()) {
        const SimObject* object = db.GetObjectByIndex(index);
        std::printf("    %-12s %-9s %s\n", ("\"" + object->GetName() + "\"").c_str(),
                    GetObjectTypeName(object->GetTypeId()).c_str(), object->IsEnabled() ? "enabled" : "disabled");
    }
}

// Validates the settings and the enabled objects and lists the issues found.
void ValidateAndList(const Project& project, const char* when)
{
    IssueSet issues;
    project.Validate(issues);
    std::printf("validation %s: %d issue(s)\n", when, issues.GetCount());
    for (const auto& issue : issues.GetIssues()) {
        const CompiledIssue record = issue->Compile(project.GetObjectDB());
        std::printf("    %d %s: %s\n", issue->GetCode(), record.title.c_str(), record.summary.c_str());
    }
}

// Builds, saves, reopens and validates a project; what happens goes to standard output.
int RunProject(const std::string& path)
{
    Project project;
    project.New();
    project.GetSettings().SetStartTimeInSeconds(8 * 3600);
    project.GetSettings().SetDurationInSeconds(3600);
    ObjectDB& db = *project.GetObjectDB();
    for (const char* name : {"Morning peak", "Evening peak", "Night closure"}) {
        if (!db.AddObject(std::make_shared<Bookmark>(name))) {
            std::fprintf(stderr, "The object %s could not be added.\n", name);
            return 1;
        }
    }
    // A disabled object is stored like any other but left out of validation.
    db.GetObjectByName("Night closure")->SetEnabled(false);
    std::printf("\nproject: %d objects, start %s, duration %d s\n", db.GetObjectCount(),
                ClockText(project.GetSettings().GetStartTimeInSeconds()).c_str(),
                project.GetSettings().GetDurationInSeconds());
    PrintObjects(db);
    // Saving sets the working folder, which a project never saved lacks.
    ValidateAndList(project, "before the first save");
    if (!project.SaveToFile(path)) {
        std::fprintf(stderr, "The project could not be saved to %s.\n", path.c_str());
        return 1;
    }
    std::printf("saved to %s (%ju bytes)\n", path.c_str(), static_cast<std::uintmax_t>(std::filesystem::file_size(path)));

    Project reopened;
    IssueSet openIssues;
    QXProjectData data(path, CreateStoredObject);
    reopened.Open(data, openIssues);
    const ObjectDB& back = *reopened.GetObjectDB();
    std::printf("reopened: %d objects, start %s, duration %d s, %d issue(s) while reading\n", back.GetObjectCount(),
                ClockText(reopened.GetSettings().GetStartTimeInSeconds()).c_str(),
                reopened.GetSettings().GetDurationInSeconds(), openIssues.GetCount());
    PrintObjects(back);

    ValidateAndList(reopened, "after reopening");
    reopened.Close();
    return 0;
}

int Run(const std::string& path, const std::string& projectPath)
{
    const std::string version = FormatPackedVersion(kSdkRuntimeVersion);
    std::printf("Quorvix SDK %s\n", version.c_str());

    const geometry::MeshGeometry floor(MeshFloor(), geometry::MeshGeometry::S_DefaultWeldTolerance);
    std::printf("\nfloor (20 m x 10 m with a 4 m x 2 m shaft) meshed: %d vertices, %d faces, %.2f m2\n",
                floor.GetVertexCount(), floor.GetFaceCount(), floor.GetTotalArea());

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
    std::printf("saved to and read back from %s: %d faces, %.2f m2, content version %s\n", path.c_str(), mesh->GetFaceCount(),
                mesh->GetTotalArea(), reread.GetContentVersion().c_str());
    return RunProject(projectPath);
}

const char* const S_usage =
    "Usage: qxinfo [--output-dir FOLDER]\n"
    "\n"
    "Meshes a floor, stores and reads it back, then builds a project with named\n"
    "objects, saves it, reopens it and validates it, printing each step.\n"
    "\n"
    "  -o, --output-dir FOLDER  write the files into FOLDER (made if missing) and\n"
    "                           keep them; without it they go to a private\n"
    "                           temporary folder that is removed at the end\n"
    "  -h, --help               show this text\n";

// A folder made with mkdtemp: only this process's user can enter it, and no
// other program's files can be mistaken for ours. Removed on destruction.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qxinfo-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                                    std::error_code(errno, std::generic_category()));
        }
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& GetPath() const { return path_; }

private:
    std::filesystem::path path_;
};

int Usage(const char* problem)
{
    std::fprintf(stderr, "qxinfo: %s\n\n%s", problem, S_usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string outputDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(S_usage, stdout);
            return 0;
        }
        if (arg == "-o" || arg == "--output-dir") {
            if (i + 1 >= argc)
                return Usage("--output-dir needs a folder");
            outputDir = argv[++i];
        } else if (arg.starts_with("--output-dir=")) {
            outputDir = arg.substr(std::string_view("--output-dir=").size());
        } else {
            return Usage(("unknown argument '" + std::string(arg) + "'").c_str());
        }
        if (outputDir.empty())
            return Usage("--output-dir needs a folder");
    }

    try {
        std::unique_ptr<TemporaryFolder> temporary;
        std::filesystem::path folder;
        if (outputDir.empty()) {
            temporary = std::make_unique<TemporaryFolder>();
            folder = temporary->GetPath();
        } else {
            folder = outputDir;
            std::filesystem::create_directories(folder);
        }
        const int status = Run((folder / "floor.xml").string(), (folder / "project.qxp").string());
        std::printf("\nfiles written to %s%s\n", folder.string().c_str(),
                    temporary ? " (a private temporary folder, removed as qxinfo ends; --output-dir FOLDER keeps the files)" : "");
        return status;
    } catch (const zr::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::filesystem::filesystem_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
