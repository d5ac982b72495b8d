#pragma once

// SimulationRun: the project object that stands for the results of one
// simulation (object kind 13). It names a results database file and holds
// the open, read-only connection to it.
//
//   connecting   Init connects when the run is enabled and its file name is
//                usable; enabling connects, disabling, Uninit, ReadXml and
//                destruction disconnect. Reading never creates, writes or
//                replaces a file: a missing file stays missing (issue 8003),
//                a file that is not a results database is reported (issue
//                8005) and left as it is.
//   the layers   the run cannot include results/; it opens its file through
//                the RunResultsOpener that the results layer registers
//                (model/setup/RunResultsOpener.h).
//   states       0 disconnected, 1 and 2 connected for reading (strong and
//                weak), 3 database in use elsewhere, 4 writing. Reading
//                gives 2 (or 1 when asked for strong reading).
//   counters     RunStateChangeCount rises by one whenever the state changes
//                value, ReadStateChangeCount whenever readability (states 1
//                and 2) changes; both through their attributes, so the change
//                announcements reach views and queries.
//
// What the playback machinery adds later, and what waits for it: the frame
// geometry of the body, the working agent filter and its filtered agents,
// agent heights and avatars, hidden floors, picking, colour functions, the
// playback frame and recorded object states. ReloadFromDatabase is the hook
// they fill; writing results (ConnectForWriting) waits for the engine.

#include <cstdint>
#include <memory>
#include <string>

#include "attributes/enums/SimulationRunEnums.h"
#include "core/GlobalID.h"
#include "core/FineRandomGenerator.h"
#include "model/scene/SceneObject.h"

class IssueSet;
class RunResults;

class SimulationRun : public SceneObject, public SimulationRunEnums {
public:
    /// The connection states a run mirrors.
    enum ConnectionState {
        StateInvalid = 0,
        StateReadStrong = 1,
        StateReadWeak = 2,
        StateReadBlocked = 3,
        StateWriteStrong = 4,
    };

    /// Height used wherever an agent has none, in metres.
    static constexpr double S_defaultAgentHeight = 1.75;

    /// An empty name becomes "DefaultRun".
    explicit SimulationRun(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                           std::string name = std::string());
    /// Disconnects, then uninitialises.
    ~SimulationRun() override;

    SimObject* CreateBlank() const override;
    /// SimObjectSimulationRun (13).
    int GetTypeId() const override;

    /// True unless AgentFilterEnabled is set and the AgentFilter attribute's
    /// filter is not valid for the run's database; `reason` then says why.
    bool IsValid(std::string& reason) const override;
    /// The object comparison only; the body is not compared.
    bool Equals(const SimObject* other) const override;
    /// Once: the scene object's Init, then ConnectForReading (issues
    /// discarded) when enabled, not connected and the file name is usable.
    bool Init(const Settings& settings) override;
    /// Disconnect, then the scene object's Uninit.
    void Uninit() override;
    /// The scene-object copy; false when the other is not a run. The
    /// connection is not copied: the copy connects on its own.
    bool CopyFrom(const SimObject* other) override;
    /// The scene-object part, then Disconnect.
    bool ReadXml(const xml::Group* group) override;
    /// AgentFilter marks the working filter out of date; Enabled connects or
    /// disconnects.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// An object the AgentFilter names changed: the working filter is out of date.
    void HandleReferencedAttributeChange(int referringTypeId, SimObject* object, const Attribute& changed,
                                         const AttributeData& previous) override;
    /// AgentHeightDistribution follows IsAgentHeightOverridden, Avatars
    /// follows IsAvatarOverridden.
    bool IsAttributeInUse(const Attribute& attribute) const override;
    /// Enters the run and scene-object tables (a taken index only warns).
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;

    // ---- Results database -------------------------------------------------------
    /// Opens (or keeps) the file read-only. True when the state is now 1, 2
    /// or 3. Problems become issues in `issues` with the run as their
    /// subject: 8003 for a missing file, 8005 for a file that cannot be read
    /// as results or when no opener is registered. A disabled run opens
    /// nothing and answers false.
    bool ConnectForReading(IssueSet& issues, bool strong = false);
    /// Writing results waits for the simulation engine: throws zr::Exception.
    bool ConnectForWriting(IssueSet& issues);
    /// Closes the file; the state becomes 0.
    void Disconnect();
    /// Whether a results database is open.
    bool IsConnected() const;
    int GetConnectionState() const { return connectionState_; }
    /// States 1 and 2.
    bool IsReadable() const;
    /// The open results database, empty when not connected.
    const std::shared_ptr<RunResults>& GetResults() const { return results_; }
    /// Hook of the playback machinery: reloads the run's result tables. It
    /// holds none yet, so nothing is read.
    void ReloadFromDatabase();

    std::string GetDatabaseFileName() const;
    /// Through the attribute, with its change announcement.
    void SetDatabaseFileName(const std::string& path);
    /// The folder of the file name; "" when the name is empty.
    std::string GetDatabaseFolder() const;
    /// The folder's "debug" subfolder; "" without a folder.
    std::string GetDebugFolder() const;
    /// The run's log file in the database folder: the run's name passed
    /// through the file-name sanitiser, followed by "Log.txt", so a name
    /// can never place the log outside that folder. "" without a folder.
    std::string GetLogFilePath() const;

    /// A usable results path: an existing regular file, or a path whose
    /// folder exists, or whose folder's parent exists (so that one missing
    /// level can be created). Empty paths are not usable.
    static bool IsDatabasePathUsable(const std::string& path);

    /// The run's own generator (seeded at construction from the clock).
    FineRandomGenerator& GetRandomGenerator() { return randomGenerator_; }
    /// The construction seed: the calendar time in whole seconds plus the
    /// ticks of the steady clock, truncated to 32 bits. The steady clock
    /// stands where processor time would be: it never goes back and does not
    /// depend on how busy the process was.
    static int MakeClockSeed(std::int64_t calendarSeconds, std::int64_t steadyTicks);

private:
    // Stores the counter value + 1 through its attribute.
    void IncrementCounter(int typeId);
    // Sets the state and applies the two counter rules.
    void FinishStateChange(int oldState, bool oldReadable, bool announce);
    void SetAgentFilterUpToDate(bool upToDate);

    std::shared_ptr<RunResults> results_;
    int connectionState_ = StateInvalid;
    FineRandomGenerator randomGenerator_;
};
