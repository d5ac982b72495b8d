#pragma once

#include <memory>

class ObjectDB;
class Project;
class Selection;
class Settings;
class WorkManager;

/// Base of the engine parts that belong to one project (the crowd, the network
/// manager): holds the project, not owned, and reaches its database,
/// selection, settings and work manager. Without a project the getters give
/// empty references and null pointers.
class ProjectUser {
public:
    ProjectUser() = default;
    /// Stores the project without calling OnProjectAttached.
    explicit ProjectUser(Project* project) : project(project) {}
    virtual ~ProjectUser() = default;
    ProjectUser(const ProjectUser&) = default;
    ProjectUser& operator=(const ProjectUser&) = default;

    /// Nothing for the current project; else OnProjectDetached with the
    /// current one (when there is one), then OnProjectAttached with the new
    /// one (when it is not null).
    void SetProject(Project* newProject);
    Project* GetProject() const { return project; }

    std::shared_ptr<ObjectDB> GetObjectDB();
    std::shared_ptr<const ObjectDB> GetObjectDB() const;
    Selection* GetSelection();
    const Selection* GetSelection() const;
    Settings* GetSettings();
    const Settings* GetSettings() const;
    /// The work manager through which the parallel work of the part runs.
    std::shared_ptr<WorkManager> GetWorkManager() const;

protected:
    virtual void OnProjectDetached(Project* oldProject);
    virtual void OnProjectAttached(Project* newProject);

private:
    Project* project = nullptr;
};
