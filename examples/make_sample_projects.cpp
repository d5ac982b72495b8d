// Writes the sample projects into a folder (examples/projects/ by default):
//   make_sample_projects [folder]
// Each project is built through the SDK's own classes, validated (a project
// with issues is not written) and saved.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Exception.h"
#include "examples/SampleProjects.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "project/Project.h"
#include "attributes/Attribute.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"

namespace {

bool Write(const std::string& path, const std::function<void(Project&)>& build)
{
    Project project;
    project.New();
    // The samples are used from wherever the repository lies: their working
    // folder is the folder they are opened from.
    project.GetSettings().FindAttributeForUpdate(SettingsAttr::WorkingPath::TypeId())->SetValue(std::string("."));
    build(project);
    IssueSet issues;
    project.Validate(issues);
    if (!issues.IsEmpty()) {
        std::fprintf(stderr, "%s: %d issues; not written:\n", path.c_str(), issues.GetCount());
        for (const auto& issue : issues.GetIssues()) {
            const CompiledIssue record = issue->Compile(project.GetObjectDB());
            std::fprintf(stderr, "  %d %s: %s\n", issue->GetCode(), record.title.c_str(), record.summary.c_str());
        }
        return false;
    }
    if (!project.SaveToFile(path)) {
        std::fprintf(stderr, "%s: could not be saved\n", path.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "examples/projects";
    try {
        std::filesystem::create_directories(folder);
        bool ok = Write((folder / "corridor.qxp").string(), samples::BuildCorridor);
        ok = Write((folder / "two_storey.qxp").string(), samples::BuildTwoStorey) && ok;
        return ok ? 0 : 1;
    } catch (const zr::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
