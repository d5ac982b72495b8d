#include "engine/sim/RecordDatabaseModule.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/Log.h"
#include "core/VersionText.h"
#include "attributes/AttributeDataLookup.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "engine/agents/AgentResultsRecord.h"
#include "engine/agents/RecordedAgent.h"
#include "core/Clock.h"
#include "engine/sim/RecordedScene.h"
#include "engine/sim/RevisionSource.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTypeTraits.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObject.h"
#include "results/AgentFrameRecord.h"
#include "results/ElevatorFrameDataRevision.h"
#include "results/FrameCodec.h"
#include "results/FrameDataRevision.h"
#include "results/ResultsConnection.h"
#include "results/SimObjectDataRevision.h"
#include "results/SimulationEndRevision.h"
#include "results/SimulationStartRevision.h"

namespace {

const char* const kContext = "ctxDatabase";

void LogText(int level, const char* text)
{
    zr::GlobalLog().WriteLevel(level) << TranslateString(kContext, text) << std::endl;
}

std::uint32_t PackColorBytes(const Color& color)
{
    auto byte = [](float c) {
        double scaled = static_cast<double>(c) * 255.0;
        if (!(scaled > 0.0))
            return 0u;
        return scaled >= 255.0 ? 255u : static_cast<std::uint32_t>(scaled);
    };
    return (byte(color.r) << 24) | (byte(color.g) << 16) | (byte(color.b) << 8) | byte(color.a);
}

// Sign-extends a 4-bit value to 8 bits.
std::int8_t FourBits(std::uint32_t value)
{
    auto nibble = static_cast<std::int32_t>(value & 15u);
    return static_cast<std::int8_t>(nibble >= 8 ? nibble - 16 : nibble);
}

}  // namespace

RecordDatabaseModule::RecordDatabaseModule(std::shared_ptr<ObjectDB> objects,
                                           std::shared_ptr<resultdb::Connection> connection)
    : objects_(std::move(objects)), connection_(std::move(connection))
{
}

RecordDatabaseModule::~RecordDatabaseModule()
{
    connection_.reset();
    RecordDatabaseModule::Stop();
    pending_.clear();
    objects_.reset();
}

std::int32_t RecordDatabaseModule::AddRevisionSource(RevisionSource* source)
{
    if (source == nullptr)
        return -1;
    std::int32_t id = source->GetSourceId();
    if (id < 0)
        id = nextSourceId_++;
    while (!sources_.emplace(id, source).second)
        id = nextSourceId_++;
    source->SetSourceId(id);
    return id;
}

bool RecordDatabaseModule::Init(const Settings* settings, std::vector<char> projectData)
{
    if (!connection_ || !connection_->Reopen()) {
        zr::GlobalLog().WriteLevel(zr::kLogError)
            << TranslateString(kContext,
                               "Unable to access results database... verify that the database file is not already in use")
            << std::endl;
        return false;
    }
    std::string fileName;
    std::string workingPath;
    int seed = 0;
    int frameRate = 0;
    TimeRange range;
    if (settings != nullptr) {
        const AttributeSet& attributes = settings->GetAttributes();
        fileName = GetAttributeDataOrEmpty(attributes, SettingsAttr::FileName::TypeId()).GetString();
        workingPath = GetAttributeDataOrEmpty(attributes, SettingsAttr::WorkingPath::TypeId()).GetString();
        seed = GetAttributeDataOrEmpty(attributes, SettingsAttr::RandomSeed::TypeId()).GetInt();
        frameRate = GetAttributeDataOrEmpty(attributes, SettingsAttr::FrameRate::TypeId()).GetInt();
        range = GetAttributeDataOrEmpty(attributes, SettingsAttr::SimTimeRange::TypeId()).GetTimeRange();
    }
    const std::uint32_t format = resultdb::GetCurrentFrameDataVersion();
    auto start = std::make_unique<resultdb::SimulationStartRevision>(
        fileName, workingPath, seed, frameRate >= 1 ? 1.0 / frameRate : 0.0, range.GetStart(), range.GetEnd(),
        FormatPackedVersion(kSdkRuntimeVersion), static_cast<std::int32_t>(format >> 24),
        static_cast<std::int32_t>((format >> 16) & 0xFF), resultdb::GetCurrentFrameDataBranch());
    start->ProjectData() = std::move(projectData);
    pending_.push_back(std::move(start));
    if (objects_) {
        for (int index : objects_->GetAllObjectIndexes()) {
            SimObject* object = objects_->GetObjectByIndex(index);
            if (object == nullptr)
                continue;
            int kind = GetObjectTypeId(object);
            int subKind = GetObjectSubTypeId(object);
            // Bit 8 of the kind's trait word marks the kinds listed in ObjectDB.
            if ((GetObjectTypeTraits(kind, subKind).Bits() & (1u << 8)) == 0)
                continue;
            pending_.push_back(std::make_unique<resultdb::SimObjectDataRevision>(
                qx::GlobalIDToString(object->GetGlobalID()), object->GetIndex(), object->GetName(), kind, subKind));
        }
    }
    lastRecordedFrame_ = -1;
    return true;
}

void RecordDatabaseModule::Start()
{
    if (started_)
        return;
    started_ = true;
    recordingFailed_ = false;
    if (connection_) {
        writer_.SetConnection(connection_);
        writer_.Start();
        if (!pending_.empty()) {
            writer_.AddRevisions(pending_);
            writer_.Flush(false);
        }
    }
    lastRecordedFrame_ = -1;
    pendingAgentRecords_ = 0;
    agentRecordsWritten_ = 0;
}

void RecordDatabaseModule::ProcessFrameBegin(const Clock&) {}

void RecordDatabaseModule::ProcessFrameMiddle(const Clock& clock)
{
    if (!connection_ || scene_ == nullptr)
        return;
    const std::int32_t f = clock.GetCurrentFrame();
    std::vector<RecordedAgent*> agents = scene_->GetAgents();
    pendingAgentRecords_ += static_cast<std::int32_t>(agents.size());
    for (RecordedAgent* agent : agents)
        agent->GetResultsRecord().RecordFrame(f, pending_);
    for (FrameStateRecorder* recorder : scene_->GetCirculationGateRecorders())
        recorder->RecordChange(f, pending_);
    for (FrameStateRecorder* recorder : scene_->GetServerGateRecorders())
        recorder->RecordChange(f, pending_);
    for (FrameStateRecorder* recorder : scene_->GetEventRecorders())
        recorder->RecordChange(f, pending_);
    for (auto& [id, source] : sources_)
        source->CollectFrameRevisions(f, pending_);

    auto frame = std::make_unique<resultdb::FrameData>(f);
    frame->ResizeRecords(static_cast<int>(agents.size()));
    auto* bytes = reinterpret_cast<unsigned char*>(frame->GetRecordBytes().first);
    for (RecordedAgent* agent : agents) {
        resultdb::AgentFrameRecord record;
        record.agentId = agent->GetIndex();
        Vec3d position = agent->GetPosition();
        record.x = static_cast<float>(position.x);
        record.y = static_cast<float>(position.y);
        record.z = static_cast<float>(position.z);
        Vec3d velocity = agent->GetVelocity();
        auto vx = static_cast<float>(velocity.x);
        auto vy = static_cast<float>(velocity.y);
        auto vz = static_cast<float>(velocity.z);
        record.speed = std::sqrt(vx * vx + vy * vy + vz * vz);
        record.heading = agent->GetHeading();
        record.avatar = agent->GetAvatarIndex();
        record.animationPhase = agent->GetAnimationPhase();
        record.color = PackColorBytes(agent->GetColor());
        record.density = agent->GetLevelOfServiceDensity();
        record.radius = agent->GetRadius();
        record.movementCode = FourBits(agent->GetStateWord() >> 4);
        record.levelOfServiceStandard = FourBits(static_cast<std::uint32_t>(agent->GetLevelOfServiceCode()));
        record.Write(bytes);
        bytes += resultdb::AgentFrameRecord::kSize;
    }
    pending_.push_back(std::make_unique<resultdb::FrameDataRevision>(std::move(frame)));

    std::vector<RecordedElevatorCar> cars = scene_->GetElevatorCars();
    if (!cars.empty()) {
        auto elevators = std::make_unique<resultdb::ElevatorFrameData>(f);
        elevators->ReserveRecords(static_cast<int>(cars.size()));
        for (const RecordedElevatorCar& car : cars) {
            elevators->AppendRecord(car.index, car.elevation, car.doorState, car.openness);
            if (car.stopRecorder != nullptr)
                car.stopRecorder->RecordChange(f, pending_);
        }
        pending_.push_back(std::make_unique<resultdb::ElevatorFrameDataRevision>(std::move(elevators)));
    }
}

void RecordDatabaseModule::ProcessFrameEnd(const Clock& clock)
{
    if (!connection_)
        return;
    const std::int32_t f = clock.GetCurrentFrame();
    if (scene_ != nullptr) {
        for (FrameStateRecorder* recorder : scene_->GetTallyRecorders())
            recorder->RecordChange(f, pending_);
    }
    lastRecordedFrame_ = f;
    if (pendingAgentRecords_ <= kBatchAgentRecords)
        return;
    if (writer_.IsQueueEmpty()) {
        std::string text = TranslateString(kContext, "Writing %n agent frame of data to disk.", pendingAgentRecords_);
        std::size_t at = text.find("%n");
        if (at != std::string::npos)
            text.replace(at, 2, std::to_string(pendingAgentRecords_));
        zr::GlobalLog().WriteLevel(zr::kLogDebug) << text << std::endl;
    } else {
        LogText(zr::kLogVerbose, "Slow database writing performance - check if other applications are accessing the disk");
        while (!writer_.IsQueueEmpty() && writer_.IsRunning())
            std::this_thread::yield();
    }
    HandOver();
}

void RecordDatabaseModule::HandOver()
{
    writer_.AddRevisions(pending_);
    agentRecordsWritten_ += pendingAgentRecords_;
    pendingAgentRecords_ = 0;
    writer_.Flush(false);
}

void RecordDatabaseModule::OnAgentAdd(RecordedAgent& agent, std::int32_t frame)
{
    agent.GetResultsRecord().Open(frame);
}

void RecordDatabaseModule::OnAgentRemove(RecordedAgent& agent, std::int32_t frame)
{
    agent.GetResultsRecord().Close(frame, false, pending_);
}

void RecordDatabaseModule::Stop()
{
    if (!started_)
        return;
    if (!connection_) {
        started_ = false;
        return;
    }
    const std::int32_t g = lastRecordedFrame_ < 0 ? 0 : lastRecordedFrame_;
    if (scene_ != nullptr) {
        for (RecordedAgent* agent : scene_->GetAgents())
            agent->GetResultsRecord().Close(g + 1, true, pending_);
        for (FrameStateRecorder* recorder : scene_->GetCirculationGateRecorders())
            recorder->RecordFinal(g, pending_);
        for (FrameStateRecorder* recorder : scene_->GetServerGateRecorders())
            recorder->RecordFinal(g, pending_);
        for (const RecordedElevatorCar& car : scene_->GetElevatorCars()) {
            if (car.stopRecorder != nullptr)
                car.stopRecorder->RecordFinal(g, pending_);
        }
        for (FrameStateRecorder* recorder : scene_->GetEventRecorders())
            recorder->RecordFinal(g, pending_);
        for (FrameStateRecorder* recorder : scene_->GetTallyRecorders())
            recorder->RecordFinal(g, pending_);
    }
    for (auto& [id, source] : sources_)
        source->CollectFinalRevisions(g, pending_);
    pending_.push_back(std::make_unique<resultdb::SimulationEndRevision>(lastRecordedFrame_));
    HandOver();
    if (writer_.GetQueueSize() > 0) {
        LogText(zr::kLogInfo, "Simulation data is being recorded to database. Please wait...");
        writer_.Flush(false);
        while (writer_.GetQueueSize() > 0 && writer_.IsRunning() && !writer_.IsStopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    writer_.Stop();
    writer_.Close();
    started_ = false;
    recordingFailed_ = writer_.HasFailed();
    if (recordingFailed_)
        LogText(zr::kLogError, "Simulation data could not be recorded completely: the results database is incomplete.");
    else
        LogText(zr::kLogInfo, "Simulation data successfully recorded.");
}

void RecordDatabaseModule::Uninit()
{
    Stop();
    pending_.clear();
}
