#include "project/ProjectUser.h"

#include "app/WorkManager.h"
#include "model/objects/ObjectDB.h"
#include "project/Project.h"
#include "model/objects/Selection.h"
#include "model/objects/Settings.h"

void ProjectUser::SetProject(Project* newProject)
{
    if (newProject == project)
        return;
    if (project)
        OnProjectDetached(project);
    project = newProject;
    if (project)
        OnProjectAttached(project);
}

std::shared_ptr<ObjectDB> ProjectUser::GetObjectDB() { return project ? project->GetObjectDB() : nullptr; }

std::shared_ptr<const ObjectDB> ProjectUser::GetObjectDB() const
{
    return project ? project->GetObjectDB() : nullptr;
}

Selection* ProjectUser::GetSelection() { return project ? &project->GetSelection() : nullptr; }

const Selection* ProjectUser::GetSelection() const
{
    return project ? &static_cast<const Project*>(project)->GetSelection() : nullptr;
}

Settings* ProjectUser::GetSettings() { return project ? &project->GetSettings() : nullptr; }

const Settings* ProjectUser::GetSettings() const
{
    return project ? &static_cast<const Project*>(project)->GetSettings() : nullptr;
}

std::shared_ptr<WorkManager> ProjectUser::GetWorkManager() const
{
    return project ? project->GetWorkManager() : nullptr;
}

void ProjectUser::OnProjectDetached(Project* /*oldProject*/) {}

void ProjectUser::OnProjectAttached(Project* /*newProject*/) {}
