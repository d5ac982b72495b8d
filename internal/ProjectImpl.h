#pragma once

// What stands behind an exported Quorvix::Project: the internal project, the
// object accessor with its handle cache, and the warnings of the open.
//
//   S_Open(path) | S_Create() -> settings, lookups, Save(path) ... -> Close()
//                                                    -> destroyed with its Project
//
// An open or create that fails leaves nothing behind: the internal project of
// the attempt is destroyed and the caller gets one Quorvix::Exception.
//
// Threads: no lock; every call runs on the caller's thread.

#include <memory>
#include <string>
#include <vector>

#include "api/GlobalId.h"
#include "api/Issue.h"
#include "api/Vec3d.h"

class Project;

namespace Quorvix {

class ObjectDBImpl;
class Project;

class ProjectImpl {
public:
    /// Over an internal project: its object accessor is made here.
    explicit ProjectImpl(std::shared_ptr<::Project> project);
    ~ProjectImpl();
    ProjectImpl(const ProjectImpl&) = delete;
    ProjectImpl& operator=(const ProjectImpl&) = delete;

    /// Opens the project file at the UTF-8 path. Refuses an empty path ("No
    /// file name specified"), a results database (not in this build), a file
    /// that cannot be read (its reason) and a project whose reading found
    /// errors (the text of each, one per line). Warnings are logged and kept.
    static std::unique_ptr<ProjectImpl> S_Open(const std::string& path);
    /// A new empty open project.
    static std::unique_ptr<ProjectImpl> S_Create();
    /// False: the current project belongs to scripts embedded in a project.
    static bool S_HasCurrentProject();
    /// Always throws: see S_HasCurrentProject.
    [[noreturn]] static std::shared_ptr<Quorvix::Project> GetCurrentProject();

    /// Saves safely to the path (an existing file is replaced only by a
    /// complete new one); "Could not save file (see log for details)" when
    /// the save failed.
    void Save(const std::string& path);
    /// Closes the project: its objects go and their handles are emptied.
    /// Nothing when closed already.
    void Close();
    /// Always throws: the selection belongs to scripts inside the application.
    [[noreturn]] void GetSelection() const;
    /// The warnings found while opening, in the order found; copies share
    /// their records.
    std::vector<Issue> GetWarningsFromOpen() const { return warningsFromOpen_; }

    // ---- Settings -----------------------------------------------------------------
    int GetFrameRate() const;
    void SetFrameRate(int framesPerSecond);
    /// 1 / frame rate; 0 for a frame rate below 1.
    double GetFrameLength() const;
    int GetDurationInSeconds() const;
    void SetDurationInSeconds(int seconds);
    int GetStartTimeInSeconds() const;
    void SetStartTimeInSeconds(int seconds);
    int GetRandomSeed() const;
    void SetRandomSeed(int seed);
    double GetPopulationMultiplier() const;
    void SetPopulationMultiplier(double multiplier);
    /// With a trailing "/" (unless empty or ending in "/" or "\\"); empty when
    /// the project is closed.
    std::string GetWorkingDirectory() const;
    /// Stored as an absolute path; the empty text clears it.
    void SetWorkingDirectory(const std::string& path);
    GlobalId GetDefaultBookmark() const;
    bool HasDefaultBookmark() const;
    void SetDefaultBookmark(const GlobalId& id);
    void ClearDefaultBookmark();
    bool HasProjectOrigin() const;
    /// Throws when the origin is not enabled.
    Vec3d GetProjectOrigin() const;
    void SetProjectOriginEnabled(bool enabled);
    void SetProjectOrigin(const Vec3d& origin);

    const std::shared_ptr<::Project>& GetProject() const { return project_; }
    ObjectDBImpl& GetObjectDBImpl() const { return *objectDBImpl_; }

private:
    std::shared_ptr<::Project> project_;
    std::shared_ptr<ObjectDBImpl> objectDBImpl_;
    std::vector<Issue> warningsFromOpen_;
};

}  // namespace Quorvix
