#include "model/setup/SimulationRun.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "core/FileNameSanitizer.h"
#include "core/MessageFormat.h"
#include "core/Paths.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/issues/DatabaseIssue.h"
#include "model/setup/RunResults.h"
#include "model/setup/RunResultsOpener.h"
#include "model/setup/SimulationRunAttr.h"

namespace {

int ClockSeedNow()
{
    const auto calendar = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return SimulationRun::MakeClockSeed(calendar.count(), steady.count());
}

bool IsRegularFileNoLink(const std::string& utf8Path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(std::filesystem::u8path(utf8Path), error);
    return !error && std::filesystem::is_regular_file(status);
}

std::string ParentFolder(const std::string& utf8Path)
{
    return std::filesystem::u8path(utf8Path).parent_path().string();
}

bool IsReadableState(int state)
{
    return state == SimulationRun::StateReadStrong || state == SimulationRun::StateReadWeak;
}

}  // namespace

SimulationRun::SimulationRun(const qx::GlobalID& globalId, int index, std::string name)
    : SceneObject(globalId, index, name.empty() ? std::string("DefaultRun") : std::move(name)),
      randomGenerator_(ClockSeedNow())
{
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    AddAttribute(std::make_unique<SimObjectAttr::Visible>());
    AddAttribute(std::make_unique<SimulationRunAttr::DatabaseFileName>());
    AddAttribute(std::make_unique<SimulationRunAttr::BaseColor>());
    AddAttribute(std::make_unique<SimulationRunAttr::AgentFilter>());
    AddAttribute(std::make_unique<SimulationRunAttr::AgentFilterColor>());
    AddAttribute(std::make_unique<SimulationRunAttr::AgentFilterEnabled>());
    AddAttribute(std::make_unique<SimulationRunAttr::AgentFilterMode>());
    AddAttribute(std::make_unique<SimulationRunAttr::IsAgentHeightOverridden>());
    AddAttribute(std::make_unique<SimulationRunAttr::AgentHeightDistribution>());
    AddAttribute(std::make_unique<SimulationRunAttr::IsAvatarOverridden>());
    AddAttribute(std::make_unique<SimulationRunAttr::Avatars>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::AgentFilterUpToDate>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::AgentFilterChangeCount>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::RunStateChangeCount>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::ReadStateChangeCount>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::CurrentTimeInSeconds>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::FloorVisibilityChangeCount>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::HiddenAgent>());
    AddInternalAttribute(std::make_unique<SimulationRunAttr::FrameDataChangeCount>());
}

SimulationRun::~SimulationRun()
{
    // The run has left its database; closing needs no announcement.
    if (results_)
        results_->Close();
    results_.reset();
    connectionState_ = StateInvalid;
    SimObject::Uninit();
}

SimObject* SimulationRun::CreateBlank() const
{
    return new SimulationRun();
}

int SimulationRun::GetTypeId() const
{
    return SimObjectSimulationRun;
}

bool SimulationRun::IsValid(std::string& reason) const
{
    if (!GetAttributeData(SimulationRunAttr::AgentFilterEnabled::TypeId()).GetBool())
        return true;
    const auto& filter = GetAgentFilterOrAllAgents(GetAttributeData(SimulationRunAttr::AgentFilter::TypeId()));
    std::string message;
    if (filter->Validate(GetObjectDB(), message))
        return true;
    reason = message;
    return false;
}

bool SimulationRun::Equals(const SimObject* other) const
{
    return SimObject::Equals(other);
}

bool SimulationRun::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    if (!SceneObject::Init(settings))
        return false;
    if (IsEnabled() && !IsConnected() && IsDatabasePathUsable(GetDatabaseFileName())) {
        IssueSet scratch;
        ConnectForReading(scratch);
    }
    // Hook: the working agent filter and the hidden floors are applied here
    // once the playback machinery exists.
    return true;
}

void SimulationRun::Uninit()
{
    Disconnect();
    SceneObject::Uninit();
}

bool SimulationRun::CopyFrom(const SimObject* other)
{
    if (!SceneObject::CopyFrom(other))
        return false;
    return dynamic_cast<const SimulationRun*>(other) != nullptr;
}

bool SimulationRun::ReadXml(const xml::Group* group)
{
    if (!SceneObject::ReadXml(group))
        return false;
    Disconnect();
    return true;
}

void SimulationRun::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    SceneObject::HandleAttributeChange(attribute, previous);
    const int id = attribute.GetTypeId();
    if (id == SimulationRunAttr::AgentFilter::TypeId()) {
        SetAgentFilterUpToDate(false);
    } else if (id == SimObjectAttr::Enabled::TypeId()) {
        if (IsEnabled()) {
            IssueSet scratch;
            ConnectForReading(scratch);
        } else {
            Disconnect();
        }
    }
}

void SimulationRun::HandleReferencedAttributeChange(int referringTypeId, SimObject* object,
                                                    const Attribute& changed, const AttributeData& previous)
{
    SceneObject::HandleReferencedAttributeChange(referringTypeId, object, changed, previous);
    if (referringTypeId == SimulationRunAttr::AgentFilter::TypeId())
        SetAgentFilterUpToDate(false);
}

bool SimulationRun::IsAttributeInUse(const Attribute& attribute) const
{
    if (!SceneObject::IsAttributeInUse(attribute))
        return false;
    const int id = attribute.GetTypeId();
    if (id == SimulationRunAttr::AgentHeightDistribution::TypeId())
        return GetAttributeData(SimulationRunAttr::IsAgentHeightOverridden::TypeId()).GetBool();
    if (id == SimulationRunAttr::Avatars::TypeId())
        return GetAttributeData(SimulationRunAttr::IsAvatarOverridden::TypeId()).GetBool();
    return true;
}

void SimulationRun::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<SimulationRun>(db, this);
}

void SimulationRun::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<SimulationRun>(db, this);
}

// ---- Results database -------------------------------------------------------

bool SimulationRun::ConnectForReading(IssueSet& issues, bool strong)
{
    issues.PushObjectContext(this);
    const int oldState = connectionState_;
    const bool oldReadable = IsReadable();
    if (!IsEnabled()) {
        issues.PopContext();
        return false;
    }
    const int mode = strong ? StateReadStrong : StateReadWeak;
    const std::string path = GetDatabaseFileName();

    if (!IsConnected()) {
        results_.reset();
        if (!IsRegularFileNoLink(path)) {
            // Reading never creates: a missing file stays missing.
            issues.AddIssue(DatabaseIssue::MakeFileMissingIssue(path));
        } else if (std::shared_ptr<RunResultsOpener> opener = GetRunResultsOpener()) {
            std::string errorText;
            results_ = opener->OpenForReading(path, errorText);
            if (!results_ || !errorText.empty()) {
                // A file that opens with a warning (an incomplete run) is
                // kept open; one that does not open is left untouched.
                issues.AddIssue(DatabaseIssue::MakeConnectIssue(path, errorText));
                zr::GlobalLog().WriteLevel(results_ ? zr::kLogInfo : zr::kLogWarning)
                    << FormatArgs(TranslateString("ctxSimulationRunIssue", "Could not connect to database %1: %2"),
                                  {path, errorText})
                    << std::endl;
            }
        } else {
            const std::string text = TranslateString(
                "ctxSimulationRunIssue", "Reading results databases is not available in this build.");
            issues.AddIssue(DatabaseIssue::MakeConnectIssue(path, text));
            zr::GlobalLog().WriteLevel(zr::kLogError) << text << std::endl;
        }
    }

    if (IsConnected()) {
        if (results_->HasResults()) {
            connectionState_ = mode;
        } else {
            results_->Close();
            results_.reset();
            connectionState_ = StateInvalid;
            zr::GlobalLog().WriteLevel(zr::kLogDebug)
                << FormatArgs(TranslateString("ctxSimulationRunIssue",
                                              "Could not connect to database because the database is corrupt: %1"),
                              {path})
                << std::endl;
        }
    } else {
        results_.reset();
        connectionState_ = StateInvalid;
    }
    issues.PopContext();
    FinishStateChange(oldState, oldReadable, true);
    return connectionState_ == StateReadStrong || connectionState_ == StateReadWeak ||
           connectionState_ == StateReadBlocked;
}

bool SimulationRun::ConnectForWriting(IssueSet& /*issues*/)
{
    throw zr::Exception("Writing results through a simulation run is not available in this build.");
}

void SimulationRun::Disconnect()
{
    const bool oldReadable = IsReadable();
    const bool wasOpen = IsConnected();
    const int oldState = connectionState_;
    if (results_) {
        results_->Close();
        results_.reset();
    }
    connectionState_ = StateInvalid;
    FinishStateChange(oldState, oldReadable, wasOpen && IsInObjectDB());
}

bool SimulationRun::IsConnected() const
{
    return results_ && results_->IsOpen();
}

bool SimulationRun::IsReadable() const
{
    return IsReadableState(connectionState_);
}

void SimulationRun::ReloadFromDatabase()
{
    // Hook: heights, avatars, the agent filter, hidden floors, gate states
    // and elevator stops are read here once the playback machinery exists.
}

void SimulationRun::FinishStateChange(int oldState, bool oldReadable, bool announce)
{
    if (oldState != connectionState_ && announce) {
        ReloadFromDatabase();
        if (ObjectDB* db = GetObjectDB())
            db->NotifyChange(this);
        IncrementCounter(SimulationRunAttr::RunStateChangeCount::TypeId());
    }
    if (oldReadable != IsReadable())
        IncrementCounter(SimulationRunAttr::ReadStateChangeCount::TypeId());
}

void SimulationRun::IncrementCounter(int typeId)
{
    if (Attribute* counter = FindAttributeForUpdate(typeId))
        counter->SetValue<int>(counter->GetData().GetInt() + 1);
}

void SimulationRun::SetAgentFilterUpToDate(bool upToDate)
{
    if (Attribute* flag = FindAttributeForUpdate(SimulationRunAttr::AgentFilterUpToDate::TypeId()))
        flag->SetValue<bool>(upToDate);
}

std::string SimulationRun::GetDatabaseFileName() const
{
    return GetAttributeData(SimulationRunAttr::DatabaseFileName::TypeId()).GetString();
}

void SimulationRun::SetDatabaseFileName(const std::string& path)
{
    if (Attribute* name = FindAttributeForUpdate(SimulationRunAttr::DatabaseFileName::TypeId()))
        name->SetValue<std::string>(path);
}

std::string SimulationRun::GetDatabaseFolder() const
{
    const std::string name = GetDatabaseFileName();
    return name.empty() ? std::string() : ParentFolder(name);
}

std::string SimulationRun::GetDebugFolder() const
{
    const std::string folder = GetDatabaseFolder();
    return folder.empty() ? std::string() : JoinPath(folder, "debug");
}

std::string SimulationRun::GetLogFilePath() const
{
    const std::string folder = GetDatabaseFolder();
    return folder.empty() ? std::string() : JoinPath(folder, SanitizeFileName(GetName()) + "Log.txt");
}

bool SimulationRun::IsDatabasePathUsable(const std::string& path)
{
    if (path.empty())
        return false;
    if (IsRegularFileNoLink(path))
        return true;
    const std::string folder = ParentFolder(path);
    if (folder.empty())
        return false;
    if (IsDirectory(folder))
        return true;
    const std::size_t end = folder.find_last_not_of("/\\");
    if (end == std::string::npos)
        return false;
    const std::string parent = ParentFolder(folder.substr(0, end + 1));
    return !parent.empty() && IsDirectory(parent);
}

int SimulationRun::MakeClockSeed(std::int64_t calendarSeconds, std::int64_t steadyTicks)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(calendarSeconds) +
                                                       static_cast<std::uint64_t>(steadyTicks)));
}
