#pragma once

// Turns a running simulation into the contents of its results database.
//
//   Init      start properties + one ObjectDB row per recorded object
//   Start     writer thread up, opening rows handed over
//   frame     agent rows, gate/server/event rows, sources, agent frame blob,
//             elevator rows and blob (ProcessFrameMiddle); tallies, then a
//             hand-over once more than 50,000 agent records wait (ProcessFrameEnd)
//   Stop      closing rows, the end property, everything written and committed
//
// The module never touches the database itself: everything is a revision,
// collected in production order and handed to its own DatabaseWriter. At most
// one batch waits in the writer's queue; a frame end that finds it still
// there waits until the writer took it.
//
// The agents, actors, events and tallies come from a RecordedScene (a
// stand-in until the engine's crowd and actors exist); agent additions and
// removals arrive through OnAgentAdd and OnAgentRemove.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/sim/DatabaseWriter.h"

class Clock;
class ObjectDB;
class RecordedAgent;
class RecordedScene;
class RevisionSource;
class Settings;

namespace resultdb {
class Connection;
}

class RecordDatabaseModule {
public:
    /// An empty connection records nothing.
    RecordDatabaseModule(std::shared_ptr<ObjectDB> objects, std::shared_ptr<resultdb::Connection> connection);
    virtual ~RecordDatabaseModule();
    RecordDatabaseModule(const RecordDatabaseModule&) = delete;
    RecordDatabaseModule& operator=(const RecordDatabaseModule&) = delete;

    /// The scene walked each frame; not owned, must outlive recording.
    void SetScene(RecordedScene* scene) { scene_ = scene; }
    /// Registers a source; -1 for null.
    std::int32_t AddRevisionSource(RevisionSource* source);

    /// Prepares the opening rows. `projectData` is the project in its
    /// compressed stored form; the caller makes it, since the project storage
    /// does not offer that form yet. False when the results database cannot
    /// be reopened for writing or there is none.
    virtual bool Init(const Settings* settings, std::vector<char> projectData);
    virtual void Uninit();
    virtual void Start();
    virtual void Stop();

    void ProcessFrameBegin(const Clock& clock);
    void ProcessFrameMiddle(const Clock& clock);
    void ProcessFrameEnd(const Clock& clock);

    void OnAgentAdd(RecordedAgent& agent, std::int32_t frame);
    void OnAgentRemove(RecordedAgent& agent, std::int32_t frame);

    std::int64_t GetAgentRecordsWritten() const { return agentRecordsWritten_; }
    /// True after a Stop whose writing or committing failed somewhere: the
    /// file then does not claim to hold the whole run.
    bool HasRecordingFailed() const { return recordingFailed_; }
    bool IsStarted() const { return started_; }

    /// Agent records pending before a batch is handed to the writer.
    static constexpr std::int32_t kBatchAgentRecords = 50000;

private:
    void HandOver();

    bool started_ = false;
    DatabaseWriter writer_;
    RevisionList pending_;
    std::int32_t lastRecordedFrame_ = -1;
    std::int32_t pendingAgentRecords_ = 0;
    std::int64_t agentRecordsWritten_ = 0;
    std::shared_ptr<ObjectDB> objects_;
    std::shared_ptr<resultdb::Connection> connection_;
    std::int32_t nextSourceId_ = 0;
    std::map<std::int32_t, RevisionSource*> sources_;
    RecordedScene* scene_ = nullptr;
    bool recordingFailed_ = false;
};
