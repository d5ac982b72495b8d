#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/Export.h"
#include "api/GlobalId.h"
#include "api/Issue.h"
#include "api/SimObject.h"
#include "api/Vec3d.h"

namespace Quorvix {

class ProjectImpl;
class Selection;

/// One project: open it from a file or create it empty, find, list and
/// delete its objects, read and change its settings, save it and close it.
/// Projects are made only by Open and Create and handed out as shared
/// handles; two handles from two calls of Open on one file are independent
/// projects.
class QX_API Project {
public:
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    /// Destroys the project with its objects; object handles still held are
    /// left empty.
    ~Project();

    /// A new empty project.
    static std::shared_ptr<Project> Create();
    /// Opens the project file at the path. Throws Quorvix::Exception with the
    /// reason when the file cannot be opened, and with the text of every
    /// error found while reading it (one per line); warnings do not stop the
    /// open, GetWarningsFromOpen gives them.
    static std::shared_ptr<Project> Open(const std::string& path);
    /// Always throws: the current project exists only for a script embedded
    /// in a Quorvix project.
    static std::shared_ptr<Project> GetCurrentProject();
    /// Whether there is a current project; always false in this library.
    static bool HasCurrentProject();

    /// Saves the project to the path. An existing file there is replaced only
    /// by a complete new one. Throws "Could not save file (see log for
    /// details)" when the save fails.
    void Save(const std::string& path);
    /// Closes the project: its objects go and their handles are left empty.
    /// The Project stays usable as an empty, closed project; closing again
    /// does nothing.
    void Close();

    // ---- Objects of any kind ----------------------------------------------------
    /// True when an object of any kind has the name.
    bool HasObject(const std::string& name);
    /// True when an object of any kind has the identifier.
    bool HasObject(const GlobalId& id);
    /// Removes the named object from the project and destroys it.
    void RemoveAndDeleteObject(const std::string& name);
    /// Removes the object from the project and destroys it; an empty handle
    /// does nothing.
    void RemoveAndDeleteObject(const std::shared_ptr<SimObject>& object);
    /// Removes the identified object from the project and destroys it.
    void RemoveAndDeleteObject(const GlobalId& id);
    /// The name when no object bears it; else the name without its trailing
    /// digits and spaces, followed by the first number that makes it free.
    std::string FindNextUniqueName(const std::string& name);
    /// The object with the name; asking again gives the same handle.
    std::shared_ptr<SimObject> GetObject(const std::string& name);
    /// The object with the identifier; asking again gives the same handle.
    std::shared_ptr<SimObject> GetObject(const GlobalId& id);
    /// Every object of the project.
    std::vector<std::shared_ptr<SimObject>> GetObjects();

    // ---- Settings -------------------------------------------------------------------
    int GetFrameRate();
    void SetFrameRate(int frameRate);
    /// Seconds per frame: 1 / frame rate, 0 for a frame rate below 1.
    double GetFrameLength();
    int GetDurationInSeconds();
    /// Keeps the start; a duration below 1 second becomes 1 second.
    void SetDurationInSeconds(int duration);
    int GetStartTimeInSeconds();
    /// Moves the start, keeping the duration.
    void SetStartTimeInSeconds(int startTime);
    int GetRandomSeed();
    void SetRandomSeed(int seed);
    double GetPopulationMultiplier() const;
    void SetPopulationMultiplier(double multiplier);
    /// The working folder, ending in "/"; empty when none is set or the
    /// project is closed.
    std::string GetWorkingDirectory();
    /// Stored as an absolute path; the empty text clears it.
    void SetWorkingDirectory(const std::string& path);
    GlobalId GetDefaultBookmark();
    void SetDefaultBookmark(const GlobalId& id);
    void ClearDefaultBookmark();
    bool HasDefaultBookmark() const;
    /// Throws when the project has no origin enabled.
    Vec3d GetProjectOrigin();
    /// Enables the origin and sets it.
    void SetProjectOrigin(const Vec3d& origin);
    /// Disables the origin and resets it to (0, 0, 0).
    void ClearProjectOrigin();
    bool HasProjectOrigin() const;

    // ---- Others ------------------------------------------------------------------------
    /// Always throws: the selection exists only for a script inside the
    /// Quorvix application.
    std::shared_ptr<Selection> GetSelection();
    /// The warnings found while the project was opened, in the order found.
    std::vector<Issue> GetWarningsFromOpen();

private:
    explicit Project(ProjectImpl* impl);

    ProjectImpl* impl_;
};

}  // namespace Quorvix
