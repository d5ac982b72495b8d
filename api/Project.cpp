#include "api/Project.h"

#include "internal/ObjectDBImpl.h"
#include "internal/ProjectImpl.h"

namespace Quorvix {

Project::Project(ProjectImpl* impl) : impl_(impl) {}

Project::~Project() { delete impl_; }

std::shared_ptr<Project> Project::Create()
{
    // The implementation first, so that a failure leaves no Project behind.
    std::unique_ptr<ProjectImpl> impl = ProjectImpl::S_Create();
    std::shared_ptr<Project> project(new Project(impl.get()));
    impl.release();
    return project;
}

std::shared_ptr<Project> Project::Open(const std::string& path)
{
    std::unique_ptr<ProjectImpl> impl = ProjectImpl::S_Open(path);
    std::shared_ptr<Project> project(new Project(impl.get()));
    impl.release();
    return project;
}

std::shared_ptr<Project> Project::GetCurrentProject() { return ProjectImpl::GetCurrentProject(); }
bool Project::HasCurrentProject() { return ProjectImpl::S_HasCurrentProject(); }

void Project::Save(const std::string& path) { impl_->Save(path); }
void Project::Close() { impl_->Close(); }

bool Project::HasObject(const std::string& name) { return impl_->GetObjectDBImpl().HasObject(name); }
bool Project::HasObject(const GlobalId& id) { return impl_->GetObjectDBImpl().HasObject(id); }
void Project::RemoveAndDeleteObject(const std::string& name) { impl_->GetObjectDBImpl().RemoveAndDeleteObject(name); }
void Project::RemoveAndDeleteObject(const std::shared_ptr<SimObject>& object)
{
    impl_->GetObjectDBImpl().RemoveAndDeleteObject(object);
}
void Project::RemoveAndDeleteObject(const GlobalId& id) { impl_->GetObjectDBImpl().RemoveAndDeleteObject(id); }
std::string Project::FindNextUniqueName(const std::string& name)
{
    return impl_->GetObjectDBImpl().FindNextUniqueName(name);
}
std::shared_ptr<SimObject> Project::GetObject(const std::string& name) { return impl_->GetObjectDBImpl().GetObject(name); }
std::shared_ptr<SimObject> Project::GetObject(const GlobalId& id) { return impl_->GetObjectDBImpl().GetObject(id); }
std::vector<std::shared_ptr<SimObject>> Project::GetObjects() { return impl_->GetObjectDBImpl().GetObjects(); }

int Project::GetFrameRate() { return impl_->GetFrameRate(); }
void Project::SetFrameRate(int frameRate) { impl_->SetFrameRate(frameRate); }
double Project::GetFrameLength() { return impl_->GetFrameLength(); }
int Project::GetDurationInSeconds() { return impl_->GetDurationInSeconds(); }
void Project::SetDurationInSeconds(int duration) { impl_->SetDurationInSeconds(duration); }
int Project::GetStartTimeInSeconds() { return impl_->GetStartTimeInSeconds(); }
void Project::SetStartTimeInSeconds(int startTime) { impl_->SetStartTimeInSeconds(startTime); }
int Project::GetRandomSeed() { return impl_->GetRandomSeed(); }
void Project::SetRandomSeed(int seed) { impl_->SetRandomSeed(seed); }
double Project::GetPopulationMultiplier() const { return impl_->GetPopulationMultiplier(); }
void Project::SetPopulationMultiplier(double multiplier) { impl_->SetPopulationMultiplier(multiplier); }
std::string Project::GetWorkingDirectory() { return impl_->GetWorkingDirectory(); }
void Project::SetWorkingDirectory(const std::string& path) { impl_->SetWorkingDirectory(path); }
GlobalId Project::GetDefaultBookmark() { return impl_->GetDefaultBookmark(); }
void Project::SetDefaultBookmark(const GlobalId& id) { impl_->SetDefaultBookmark(id); }
void Project::ClearDefaultBookmark() { impl_->ClearDefaultBookmark(); }
bool Project::HasDefaultBookmark() const { return impl_->HasDefaultBookmark(); }
Vec3d Project::GetProjectOrigin() { return impl_->GetProjectOrigin(); }

void Project::SetProjectOrigin(const Vec3d& origin)
{
    impl_->SetProjectOriginEnabled(true);
    impl_->SetProjectOrigin(origin);
}

void Project::ClearProjectOrigin()
{
    impl_->SetProjectOriginEnabled(false);
    impl_->SetProjectOrigin(Vec3d());
}

bool Project::HasProjectOrigin() const { return impl_->HasProjectOrigin(); }

std::shared_ptr<Selection> Project::GetSelection() { impl_->GetSelection(); }
std::vector<Issue> Project::GetWarningsFromOpen() { return impl_->GetWarningsFromOpen(); }

}  // namespace Quorvix
