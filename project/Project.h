#pragma once

// The open project inside the library: owns the object database, the project
// settings and the work manager, and carries the project through its life.
//
//   construct -> New | Open | OpenFromProject (each resets first; Open checks
//             the stored form before that) -> edit
//             -> Validate -> CompileForSimulation -> run -> DeleteCompile
//             -> SaveToFile (any time while open) -> Close | destroy
//
// Ownership: the project holds the database through a shared pointer; objects
// hold only a plain back pointer to it, so nothing forms a cycle. A simulation
// runs on its own project, a filtered copy made with OpenFromProject.
//
// Threads: a project is driven by one thread at a time; nothing here locks.
// Its messages (ProjectOpenEndMsg, ProjectCloseEndMsg) are sent synchronously
// through the project's own message manager.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MsgDelegate.h"
#include "app/MsgManager.h"
#include "core/GlobalID.h"
#include "model/objects/ObjectPreRemoveMsg.h"

class IssueSet;
class ObjectDB;
class ProjectData;
class Selection;
class Settings;
class SimObject;
class WorkManager;

class Project : public MsgManager {
public:
    /// A predicate over objects; an empty one accepts every object. (It stands
    /// where a shared object filter will be taken once object filters exist.)
    using ObjectPredicate = std::function<bool(const SimObject*)>;

    /// Closed, not compiled, no seed override, nil registry identifier; a new
    /// database (watched for removals) and default settings; no work manager.
    Project();
    /// Closes an open project (subscribers get ProjectCloseEndMsg), then
    /// disconnects every subscriber.
    ~Project() override;
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    /// A new default-constructed project, owned by the caller.
    virtual Project* CreateBlank() const;

    /// The default simulation filter: project objects used by the simulation
    /// that are no simulation run and are enabled or are named agent actions.
    static bool IsSimulationObject(const SimObject* object);

    // ---- Opening and closing ------------------------------------------------
    /// An empty open project holding the default profile. Runs neither
    /// InitObjects nor RebuildNetwork.
    void New();
    /// Checks the stored form (ProjectData::Check) before anything is reset:
    /// a form refused there (missing, malformed, of a newer version, ...)
    /// throws zr::Exception and leaves an open project as it was, with its
    /// objects, settings, registry identifier and subscribers. Then resets,
    /// reads the stored form (ProjectData::Open), initialises the objects and
    /// rebuilds the network. A zr::Exception after the check (a stored form
    /// that fails only while reading) propagates and leaves the project
    /// closed, not registered and without ProjectOpenEndMsg. Problems found
    /// while reading are recorded in `issues` by the stored form.
    void Open(ProjectData& data, IssueSet& issues);
    /// Copies every object of the open `source`, initialises the copies and
    /// then deletes the copies `filter` rejects. Throws zr::Exception ("Source
    /// project is not open") without changing anything when the source is not
    /// open. `flags` bit 0: copy scene geometry; bit 1: skip re-applying the
    /// values of attributes flagged 0x200.
    void OpenFromProject(const Project& source, const ObjectPredicate& filter, std::uint32_t flags);
    /// Nothing when not open; else drops the compiled state, uninitialises and
    /// deletes every object and sends ProjectCloseEndMsg.
    void Close();

    // ---- Saving ---------------------------------------------------------------
    /// Saves as a project file at the UTF-8 path; sets the file name (and the
    /// working path when there is none yet). On failure logs "Unable to save:
    /// ...", restores both settings and returns false.
    bool SaveToFile(const std::string& path);
    /// The stored form saves the database and the settings; exceptions propagate.
    void SaveTo(ProjectData& data);

    // ---- Validation and compilation -------------------------------------------
    /// Validates every enabled object the filter accepts (all when empty),
    /// each with itself as context. True when all passed.
    bool ValidateObjects(const ObjectPredicate& filter, IssueSet& issues) const;
    /// False at once when closed; else the settings (context "Settings") and
    /// then ValidateObjects.
    bool Validate(const ObjectPredicate& filter, IssueSet& issues) const;
    /// Validate with the default simulation filter.
    bool Validate(IssueSet& issues) const;
    /// Validation attempts (deleting objects that fail with errors, until an
    /// attempt deletes nothing), then compiles in groups. Always true.
    bool CompileForSimulation();
    /// Deletes the agents and drops every object's compiled state. Always true.
    bool DeleteCompile();

    // ---- State ------------------------------------------------------------------
    bool IsOpen() const { return open; }
    bool IsCompiled() const { return compiled; }
    /// -1: none; 0 or more replaces the random-seed setting after every
    /// reset, open and copy.
    void SetRandomSeedOverride(std::int32_t seed) { randomSeedOverride = seed; }
    std::int32_t GetRandomSeedOverride() const { return randomSeedOverride; }
    /// The key under which the open project is registered with the application.
    const qx::GlobalID& GetRegistryID() const { return registryId; }

    /// The sum of the created-agent counts of every event. Hook: 0 until
    /// events exist (an event's base count is 0).
    int GetCreatedAgentCount() const;
    /// The working-path setting when open, else empty.
    std::string GetWorkingPath() const;
    /// Open and the file-name setting is not empty.
    bool HasFileName() const;

    const std::shared_ptr<ObjectDB>& GetObjectDB() const { return objectDB; }
    /// The object database's selection.
    Selection& GetSelection();
    const Selection& GetSelection() const;
    Settings& GetSettings() { return *settings; }
    const Settings& GetSettings() const { return *settings; }
    const std::shared_ptr<WorkManager>& GetWorkManager() const { return workManager; }

    /// Clears the default-bookmark setting when it names a leaving object.
    void OnObjectPreRemove(const ObjectPreRemoveMsg& message);

protected:
    /// Initialises the objects in groups of kinds, deleting those that fail.
    void InitObjects();
    /// Rebuilds the network references of the network actors, then the zones'
    /// membership. Hook: nothing until network actors and zones exist.
    void RebuildNetwork();

private:
    /// Closes an open project (a closed one is emptied of what a failed open
    /// left behind), then new work manager, settings and registry identifier.
    void Reset();
    /// Hook: adds the default profile (an empty Profile named by the
    /// translation of "DefaultProfile" in "ctxDefault" without "[" and "]",
    /// with the fixed default-profile identifier), then initialises it. Adds
    /// nothing until the profile kind exists.
    void AddDefaultProfile();
    /// Hook: for two scene objects whose bodies exist, gives the copy the
    /// source's body geometry with its body mode and a copy of its geometry
    /// entries (cleared when it has none). Nothing until scene objects exist.
    void CopySceneGeometry(const SimObject& source, SimObject& copy);
    /// Hook: runs the task as a progress task with that title once progress
    /// reporting exists; until then runs it directly.
    void RunProgressTask(const std::string& title, const std::function<void()>& task);
    void ApplyRandomSeedOverride();
    void RegisterWithApplication();
    void UnregisterFromApplication();
    void CopyObject(const SimObject& source, std::uint32_t flags);
    /// Uninitialises, removes (one batch) and deletes the listed objects, then
    /// empties the list.
    void Discard(std::vector<SimObject*>& objects);
    void InitOrDiscard(const std::vector<int>& indexes, std::vector<SimObject*>& discard);
    void CompileOrDiscard(const std::vector<int>& indexes, std::vector<SimObject*>& discard);
    /// One validation attempt; true when it deleted at least one object.
    bool ValidationAttempt(int attempt);

    bool open = false;
    bool compiled = false;
    std::int32_t randomSeedOverride = -1;
    qx::GlobalID registryId;
    std::unique_ptr<Settings> settings;
    std::shared_ptr<ObjectDB> objectDB;
    std::shared_ptr<WorkManager> workManager;
    MsgDelegate<ObjectPreRemoveMsg> preRemoveDelegate;
};
