#include "internal/ProjectImpl.h"

#include <filesystem>
#include <utility>

#include "api/Exception.h"
#include "api/detail/IssueImpl.h"
#include "api/detail/ValueConversion.h"
#include "app/Log.h"
#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "core/Exception.h"
#include "core/Paths.h"
#include "core/Utf8.h"
#include "internal/ObjectDBImpl.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "project/Project.h"
#include "project/QXProjectData.h"

namespace Quorvix {

namespace {

const AttributeData& SettingOrEmpty(const ::Project& project, int typeId)
{
    static const EmptyAttributeData S_empty;
    const Attribute* attribute = project.GetSettings().FindAttribute(typeId);
    return attribute ? attribute->GetData() : S_empty;
}

template <class T>
void WriteSetting(::Project& project, int typeId, const T& value)
{
    if (Attribute* attribute = project.GetSettings().FindAttributeForUpdate(typeId))
        attribute->SetValue(value);
}

// What a person reads of an error: its description, or its summary where the
// issue has no description (an error must never be reported as an empty line).
std::string ErrorText(const Issue& issue)
{
    return issue.HasDescription() ? issue.GetDescription() : issue.GetSummary();
}

}  // namespace

ProjectImpl::ProjectImpl(std::shared_ptr<::Project> project) : project_(std::move(project))
{
    objectDBImpl_ = std::make_shared<ObjectDBImpl>(project_->GetObjectDB());
}

ProjectImpl::~ProjectImpl()
{
    warningsFromOpen_.clear();
    // The accessor goes first, emptying the handles it made, then the project
    // with its objects.
    objectDBImpl_.reset();
    project_.reset();
}

std::unique_ptr<ProjectImpl> ProjectImpl::S_Open(const std::string& path)
{
    const std::string extension = GetFileExtensionWithoutDot(path);
    auto project = std::make_shared<::Project>();
    IssueSet issues;
    if (path.empty())
        throw Exception("No file name specified");
    if (EqualsIgnoreCase(extension, "qxdb"))
        throw Exception("Opening a project from a results database is not available in this build.");
    QXProjectData data(path);
    std::vector<std::shared_ptr<::Issue>> warnings;
    try {
        project->Open(data, issues);
        if (issues.GetCount(::Issue::ERROR) > 0) {
            std::string message;
            for (const auto& issue : issues.GetIssues()) {
                if (issue->GetLevel() == ::Issue::ERROR)
                    message += ErrorText(MakeApiIssue(*issue, project->GetObjectDB())) + "\n";
            }
            throw zr::Exception(message);
        }
    } catch (const zr::Exception& error) {
        // The project of the attempt goes with this frame: nothing survives.
        throw Exception(error.what());
    }
    auto impl = std::make_unique<ProjectImpl>(project);
    for (const auto& issue : issues.GetIssues()) {
        if (issue->GetLevel() != ::Issue::WARNING)
            continue;
        Issue warning = MakeApiIssue(*issue, project->GetObjectDB());
        zr::GlobalLog().WriteLevel(zr::kLogVerbose) << warning.GetDescription() << "\n";
        impl->warningsFromOpen_.push_back(std::move(warning));
    }
    return impl;
}

std::unique_ptr<ProjectImpl> ProjectImpl::S_Create()
{
    auto project = std::make_shared<::Project>();
    try {
        project->New();
    } catch (const zr::Exception& error) {
        throw Exception(error.what());
    }
    return std::make_unique<ProjectImpl>(project);
}

bool ProjectImpl::S_HasCurrentProject() { return false; }

std::shared_ptr<Quorvix::Project> ProjectImpl::GetCurrentProject()
{
    throw Exception("The 'current project' is only supported when running from an embedded script within a Quorvix "
                    "project.");
}

void ProjectImpl::GetSelection() const
{
    throw Exception("Selection is only supported when running from a ScriptObject inside the Quorvix application.");
}

void ProjectImpl::Save(const std::string& path)
{
    if (!project_->SaveToFile(path))
        throw Exception("Could not save file (see log for details)");
}

void ProjectImpl::Close() { project_->Close(); }

// ---- Settings ---------------------------------------------------------------------

int ProjectImpl::GetFrameRate() const { return SettingOrEmpty(*project_, SettingsAttr::FrameRate::TypeId()).GetInt(); }

void ProjectImpl::SetFrameRate(int framesPerSecond)
{
    WriteSetting(*project_, SettingsAttr::FrameRate::TypeId(), framesPerSecond);
}

double ProjectImpl::GetFrameLength() const
{
    const int rate = GetFrameRate();
    return rate < 1 ? 0.0 : 1.0 / static_cast<double>(rate);
}

int ProjectImpl::GetDurationInSeconds() const
{
    const auto& range = SettingOrEmpty(*project_, SettingsAttr::SimTimeRange::TypeId()).GetTimeRangeRef();
    return range.GetEnd() - range.GetStart();
}

void ProjectImpl::SetDurationInSeconds(int seconds) { project_->GetSettings().SetDurationInSeconds(seconds); }

int ProjectImpl::GetStartTimeInSeconds() const
{
    return SettingOrEmpty(*project_, SettingsAttr::SimTimeRange::TypeId()).GetTimeRangeRef().GetStart();
}

void ProjectImpl::SetStartTimeInSeconds(int seconds) { project_->GetSettings().SetStartTimeInSeconds(seconds); }

int ProjectImpl::GetRandomSeed() const { return SettingOrEmpty(*project_, SettingsAttr::RandomSeed::TypeId()).GetInt(); }

void ProjectImpl::SetRandomSeed(int seed) { WriteSetting(*project_, SettingsAttr::RandomSeed::TypeId(), seed); }

double ProjectImpl::GetPopulationMultiplier() const
{
    return SettingOrEmpty(*project_, SettingsAttr::PopulationMultiplier::TypeId()).GetDouble();
}

void ProjectImpl::SetPopulationMultiplier(double multiplier)
{
    WriteSetting(*project_, SettingsAttr::PopulationMultiplier::TypeId(), multiplier);
}

std::string ProjectImpl::GetWorkingDirectory() const
{
    std::string path = project_->GetWorkingPath();
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    return path;
}

void ProjectImpl::SetWorkingDirectory(const std::string& path)
{
    std::string stored;
    if (!path.empty()) {
        const std::filesystem::path given(path);
        stored = std::filesystem::absolute(given.parent_path() / given.filename()).lexically_normal().string();
    }
    WriteSetting(*project_, SettingsAttr::WorkingPath::TypeId(), stored);
}

GlobalId ProjectImpl::GetDefaultBookmark() const
{
    const qx::GlobalID id = SettingOrEmpty(*project_, SettingsAttr::DefaultBookmark::TypeId()).GetGlobalID();
    return id == qx::GlobalID() ? GlobalId() : ToApiGlobalId(id);
}

bool ProjectImpl::HasDefaultBookmark() const
{
    return SettingOrEmpty(*project_, SettingsAttr::DefaultBookmark::TypeId()).GetGlobalID() != qx::GlobalID();
}

void ProjectImpl::SetDefaultBookmark(const GlobalId& id)
{
    WriteSetting(*project_, SettingsAttr::DefaultBookmark::TypeId(), ToInternalGlobalId(id));
}

void ProjectImpl::ClearDefaultBookmark()
{
    WriteSetting(*project_, SettingsAttr::DefaultBookmark::TypeId(), qx::GlobalID());
}

bool ProjectImpl::HasProjectOrigin() const
{
    return SettingOrEmpty(*project_, SettingsAttr::ProjectOriginEnabled::TypeId()).GetBool();
}

Vec3d ProjectImpl::GetProjectOrigin() const
{
    if (!HasProjectOrigin())
        throw Exception("The current project does not have an origin enabled.");
    return ToApiVec3d(SettingOrEmpty(*project_, SettingsAttr::ProjectOrigin::TypeId()).GetVec3());
}

void ProjectImpl::SetProjectOriginEnabled(bool enabled)
{
    WriteSetting(*project_, SettingsAttr::ProjectOriginEnabled::TypeId(), enabled);
}

void ProjectImpl::SetProjectOrigin(const Vec3d& origin)
{
    WriteSetting(*project_, SettingsAttr::ProjectOrigin::TypeId(), ToInternalVec3d(origin));
}

}  // namespace Quorvix
