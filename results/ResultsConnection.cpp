#include "results/ResultsConnection.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <typeinfo>

#include "app/Log.h"
#include "app/ScopedLock.h"
#include "core/GlobalIDText.h"
#include "results/ActionLogRevision.h"
#include "results/ActivityStateRevision.h"
#include "results/AgentBoxRevision.h"
#include "results/AgentEndpointsRevision.h"
#include "results/AgentInfoRevision.h"
#include "results/AgentLifetimeRevision.h"
#include "results/BallGateStateRevision.h"
#include "results/BoundExec.h"
#include "results/BoxGateStateRevision.h"
#include "results/CurrentFloorRevision.h"
#include "results/CurrentNetworkRevision.h"
#include "results/DbStatement.h"
#include "results/DebugDataRevision.h"
#include "results/ElevatorFrameDataRevision.h"
#include "results/ElevatorStopRevision.h"
#include "results/EventStateRevision.h"
#include "results/FrameDataRevision.h"
#include "results/GetFirstFrameStatement.h"
#include "results/GetFrameDataUncompressedSizeStatement.h"
#include "results/GetLastFrameStatement.h"
#include "results/GetObjectIDByGlobalIDStatement.h"
#include "results/HasResultsStatement.h"
#include "results/PerformanceRevision.h"
#include "results/PopulationRevision.h"
#include "results/ProjectPropertiesRevision.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"
#include "results/SimObjectDataRevision.h"
#include "results/TallyValueRevision.h"
#include "results/TargetActorRevision.h"
#include "results/TimetableAgentRevision.h"
#include "results/TokenRevision.h"
#include "results/UnsignedList.h"
#include "results/VehicleEventRevision.h"
#include "results/WaypointRevision.h"

namespace resultdb {

namespace {

namespace n = names;
namespace k = names::keys;

std::uint32_t PackTwo(std::int64_t major, std::int64_t minor)
{
    return (static_cast<std::uint32_t>(major & 0xFF) << 24) | (static_cast<std::uint32_t>(minor & 0xFF) << 16);
}

// True when the file at `path` is a results database of this system: an
// SQLite file with the property table and a database version in it.
bool IsResultsDatabaseFile(const std::string& path)
{
    auto probe = std::make_shared<db::Connection>();
    std::string ignored;
    if (!probe->OpenReadOnly(path, ignored))
        return false;
    auto statement = probe->Prepare("SELECT " + n::Value + " FROM " + n::QXProperties + " WHERE " + n::Key +
                                    " = " + n::Param(n::Key) + ";");
    bool found = false;
    if (statement && statement->Begin()) {
        statement->BindText(n::Param(n::Key), k::DatabaseVersion);
        found = statement->Step();
        statement->Reset();
    }
    statement.reset();
    probe->Close();
    return found;
}

}  // namespace

const std::string& Connection::IncompleteDataText()
{
    static const std::string S_text = "Database has incomplete data, analysis results may be incorrect";
    return S_text;
}

const std::string& Connection::PropertyStatementsText()
{
    static const std::string S_text =
        "Database property statements could not be initialized... database is likely in use.";
    return S_text;
}

Connection::Connection() = default;

Connection::~Connection()
{
    DropCachedStatements();
}

void Connection::DropCachedStatements()
{
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&statementCreationMutex_);
        firstFrameStatement_.reset();
        lastFrameStatement_.reset();
        frameSizeStatement_.reset();
        hasResultsStatement_.reset();
    }
    propertyReadStatement_.reset();
    propertyWriteStatement_.reset();
    qxpl::ScopedLock<qxpl::Mutex> guard(&writerMutex_);
    revisionStatements_.clear();
}

std::shared_ptr<Connection> Connection::CreateForWriting(const std::string& path, std::string& errorText,
                                                         bool sliceTables)
{
    if (path.empty()) {
        errorText = "No results database file was named.";
        return nullptr;
    }
    std::error_code error;
    std::filesystem::path file(path);
    auto status = std::filesystem::symlink_status(file, error);
    if (std::filesystem::exists(status)) {
        // Only a results database of this system is ever replaced: a project,
        // a folder or any other file at the path stays as it is.
        if (std::filesystem::is_directory(std::filesystem::status(file, error))) {
            errorText = "The results database path '" + path + "' names a folder.";
            return nullptr;
        }
        if (!std::filesystem::is_regular_file(status) || !IsResultsDatabaseFile(path)) {
            errorText = "The file '" + path + "' is not a results database and is not replaced.";
            return nullptr;
        }
        if (!std::filesystem::remove(file, error) || error) {
            errorText = "The results database '" + path + "' could not be replaced: " + error.message();
            return nullptr;
        }
    }
    // A journal without its database would be played back into the new file.
    std::filesystem::remove(std::filesystem::path(path + "-journal"), error);
    auto connection = std::make_shared<Connection>();
    if (!connection->Initialize(path, errorText, sliceTables))
        return nullptr;
    return connection;
}

std::shared_ptr<Connection> Connection::OpenForReading(const std::string& path, std::string& errorText)
{
    auto connection = std::make_shared<Connection>();
    if (!connection->OpenReadOnly(path, errorText))
        return nullptr;
    if (!connection->InitializeOpened(errorText, false))
        return nullptr;
    return connection;
}

bool Connection::Recreate()
{
    DropCachedStatements();
    return db::Connection::Recreate();
}

bool Connection::Open(const std::string& path, std::string& errorText)
{
    return Initialize(path, errorText, false);
}

void Connection::Close()
{
    db::Connection::Close();
}

bool Connection::Reopen()
{
    if (IsReadOnly() || GetPath().empty())
        return false;
    std::string path = GetPath();
    DropCachedStatements();
    Close();
    std::string ignored;
    return Initialize(path, ignored, false);
}

bool Connection::Initialize(const std::string& path, std::string& errorText, bool sliceTables)
{
    if (!db::Connection::Open(path, errorText))
        return false;
    return InitializeOpened(errorText, sliceTables);
}

bool Connection::HasPropertiesTable()
{
    auto statement = Prepare("SELECT tbl_name FROM sqlite_master WHERE tbl_name = :Name;");
    if (!statement || !statement->Begin())
        return false;
    statement->BindText(":Name", n::QXProperties);
    bool found = statement->Step();
    statement->Reset();
    return found;
}

void Connection::CreateTrustedViews()
{
    // The file's own views over its R-tree tables are not run: with
    // trusted_schema off SQLite refuses virtual tables inside a file's views,
    // and a file from elsewhere may define those views as it likes. Temporary
    // views of the same names, which this connection defines itself, come
    // first in name resolution and read the R-tree tables directly.
    struct View {
        const std::string& table;
        const std::string& key;
        const std::string& value;
    };
    const View views[] = {{n::ActivityStates, n::AgentID, n::ActivityState},
                          {n::CurrentFloorStates, n::AgentID, n::CurrentFloor},
                          {n::CurrentNetworkStates, n::AgentID, n::CurrentNetwork},
                          {n::TargetActorStates, n::AgentID, n::TargetActorID},
                          {n::TokenPossessions, n::AgentID, n::TokenID},
                          {n::WaypointTimes, n::AgentID, n::TargetActorID},
                          {n::ElevatorStops, n::ObjectID, n::ElevatorStop},
                          {n::EventStates, n::ObjectID, n::EventState},
                          {n::BallGateStates, n::ObjectID, n::GateState},
                          {n::BoxGateStates, n::ObjectID, n::GateState},
                          {n::TallyValues, n::ObjectID, n::Value}};
    auto exists = Prepare("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name = :Name;");
    auto hasTable = [&](const std::string& name) {
        if (!exists || !exists->Begin())
            return false;
        exists->BindText(":Name", name);
        bool found = exists->Step();
        exists->Reset();
        return found;
    };
    for (const View& view : views) {
        if (hasTable(view.table + n::RTree)) {
            Exec("CREATE TEMP VIEW IF NOT EXISTS " + view.table + " AS SELECT " + view.key + ", " + n::FirstFrame +
                 ", " + n::LastFrame + ", " + view.value + " FROM main." + view.table + n::RTree + ";");
        }
    }
    if (hasTable(n::AgentBoxes + n::RTree)) {
        Exec("CREATE TEMP VIEW IF NOT EXISTS " + n::AgentBoxes + " AS SELECT " + n::AgentID + ", " + n::FirstFrame +
             ", " + n::LastFrame + ", " + n::MinX + ", " + n::MaxX + ", " + n::MinY + ", " + n::MaxY + ", " + n::MinZ +
             ", " + n::MaxZ + " FROM main." + n::AgentBoxes + n::RTree + ";");
    }
}

bool Connection::InitializeOpened(std::string& errorText, bool sliceTables)
{
    auto probe = Prepare("SELECT tbl_name FROM sqlite_master WHERE tbl_name = :Name;", errorText);
    if (!probe)
        return false;
    probe.reset();
    if (HasPropertiesTable()) {
        CreateTrustedViews();
        if (!PrepareProperties()) {
            errorText = PropertyStatementsText();
            zr::GlobalLog().WriteLevel(zr::kLogVerbose) << errorText << std::endl;
            return false;
        }
        int lastValid = GetLastValidFrame();
        if (lastValid != -1 && lastValid == GetLastFrame("main"))
            return true;
        errorText = IncompleteDataText();
        zr::GlobalLog().WriteLevel(zr::kLogVerbose) << errorText << std::endl;
        return true;
    }
    if (IsReadOnly()) {
        // Reading never creates anything: a file without the property table
        // is some other database.
        errorText = "The file '" + GetPath() + "' is not a results database.";
        return false;
    }
    CreateTables(sliceTables);
    CreateTrustedViews();
    if (!PrepareProperties()) {
        errorText = PropertyStatementsText();
        zr::GlobalLog().WriteLevel(zr::kLogVerbose) << errorText << std::endl;
        return false;
    }
    WriteCreationProperties();
    // The empty tables and creation properties are committed at once, so a
    // run killed before its first batch still leaves a results database.
    if (!Commit()) {
        errorText = "The new results database '" + GetPath() + "' could not be written.";
        return false;
    }
    return true;
}

void Connection::CreateTables(bool sliceTables)
{
    db::Connection& self = *this;
    if (!sliceTables) {
        ProjectPropertiesRevision::CreateTable(self);
        SimObjectDataRevision::CreateTable(self);
        ActivityStateRevision::CreateTable(self);
        AgentBoxRevision::CreateTable(self);
        AgentEndpointsRevision::CreateTable(self);
        AgentInfoRevision::CreateTable(self);
        AgentLifetimeRevision::CreateTable(self);
        CurrentFloorRevision::CreateTable(self);
        CurrentNetworkRevision::CreateTable(self);
        FrameDataRevision::CreateTable(self);
        ElevatorFrameDataRevision::CreateTable(self);
        BallGateStateRevision::CreateTable(self);
        BoxGateStateRevision::CreateTable(self);
        EventStateRevision::CreateTable(self);
        DebugDataRevision::CreateTable(self);
        TargetActorRevision::CreateTable(self);
        TokenRevision::CreateTable(self);
        WaypointRevision::CreateTable(self);
        TimetableAgentRevision::CreateTable(self);
        PopulationRevision::CreateTable(self);
        PerformanceRevision::CreateTable(self);
        ActionLogRevision::CreateTable(self);
        VehicleEventRevision::CreateTable(self);
        ElevatorStopRevision::CreateTable(self);
    } else {
        AgentInfoRevision::CreateTable(self);
        AgentLifetimeRevision::CreateTable(self);
        BallGateStateRevision::CreateTable(self);
        BoxGateStateRevision::CreateTable(self);
        CurrentFloorRevision::CreateTable(self);
        ElevatorFrameDataRevision::CreateTable(self);
        ElevatorStopRevision::CreateTable(self);
        FrameDataRevision::CreateTable(self);
        ProjectPropertiesRevision::CreateTable(self);
        SimObjectDataRevision::CreateTable(self);
    }
    TallyValueRevision::CreateTable(self);
}

bool Connection::PrepareProperties()
{
    propertyReadStatement_ = Prepare("SELECT " + n::Value + " FROM " + n::QXProperties + " WHERE " + n::Key +
                                     " = " + n::Param(n::Key) + ";");
    if (propertyReadStatement_) {
        propertyWriteStatement_ = Prepare("INSERT OR REPLACE INTO " + n::QXProperties + " (" + n::Key + ", " +
                                          n::Value + ") VALUES (" + n::Param(n::Key) + ", " +
                                          n::Param(n::Value) + ");");
    }
    return propertyWriteStatement_ != nullptr;
}

void Connection::WriteCreationProperties()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &local);
    SetProperty(k::Timestamp, std::string(stamp));
    SetProperty(k::DatabaseVersion, static_cast<std::int64_t>(GetCurrentDatabaseVersion() >> 24));
    SetProperty(k::DatabaseVersionMinor, static_cast<std::int64_t>((GetCurrentDatabaseVersion() >> 16) & 0xFF));
    SetProperty(k::DatabaseBranch, std::string());
}

// --- properties

namespace {

template <typename Read>
void ReadProperty(db::Statement* statement, const std::string& key, Read read)
{
    if (statement == nullptr || !statement->Begin())
        return;
    statement->BindText(n::Param(n::Key), key);
    if (statement->Step())
        read(*statement);
    statement->Reset();
}

template <typename Bind>
bool WriteProperty(db::Statement* statement, const std::string& key, Bind bind)
{
    if (statement == nullptr || !statement->Begin())
        return false;
    statement->BindText(n::Param(n::Key), key);
    bind(*statement);
    bool ok = statement->Execute();
    statement->Reset();
    return ok;
}

}  // namespace

std::string Connection::GetProperty(const std::string& key, const std::string& fallback)
{
    std::string value = fallback;
    ReadProperty(propertyReadStatement_.get(), key, [&](db::Statement& s) { value = s.GetText(n::Value); });
    return value;
}

std::int64_t Connection::GetProperty(const std::string& key, std::int64_t fallback)
{
    std::int64_t value = fallback;
    ReadProperty(propertyReadStatement_.get(), key, [&](db::Statement& s) { value = s.GetInt64(n::Value); });
    return value;
}

double Connection::GetProperty(const std::string& key, double fallback)
{
    double value = fallback;
    ReadProperty(propertyReadStatement_.get(), key, [&](db::Statement& s) { value = s.GetDouble(n::Value); });
    return value;
}

std::vector<char> Connection::GetProperty(const std::string& key, const std::vector<char>& fallback)
{
    std::vector<char> value = fallback;
    ReadProperty(propertyReadStatement_.get(), key, [&](db::Statement& s) { value = s.GetBlob(n::Value); });
    return value;
}

bool Connection::SetProperty(const std::string& key, const std::string& value)
{
    return WriteProperty(propertyWriteStatement_.get(), key,
                         [&](db::Statement& s) { s.BindText(n::Param(n::Value), value); });
}

bool Connection::SetProperty(const std::string& key, std::int64_t value)
{
    return WriteProperty(propertyWriteStatement_.get(), key,
                         [&](db::Statement& s) { s.BindInt64(n::Param(n::Value), value); });
}

bool Connection::SetProperty(const std::string& key, double value)
{
    return WriteProperty(propertyWriteStatement_.get(), key,
                         [&](db::Statement& s) { s.BindDouble(n::Param(n::Value), value); });
}

bool Connection::SetProperty(const std::string& key, const std::vector<char>& value)
{
    return WriteProperty(propertyWriteStatement_.get(), key, [&](db::Statement& s) {
        s.BindBlob(n::Param(n::Value), value.empty() ? "" : value.data(), static_cast<int>(value.size()), true);
    });
}

std::string Connection::GetTimestamp() { return GetProperty(k::Timestamp, std::string()); }
std::string Connection::GetDatabaseBranch() { return GetProperty(k::DatabaseBranch, std::string()); }

int Connection::GetLastValidFrame()
{
    return static_cast<int>(GetProperty(k::LastValidFrame, static_cast<std::int64_t>(-1)));
}

double Connection::GetFrameLength() { return GetProperty(k::FrameLength, 0.0); }

int Connection::GetFrameRate()
{
    double length = GetFrameLength();
    return length > 0.0 ? static_cast<int>(1.0 / length + 0.5) : 0;
}

std::vector<char> Connection::GetProjectData() { return GetProperty(k::ProjectData, std::vector<char>()); }
std::vector<char> Connection::GetLockedData() { return GetProperty(k::LockedData, std::vector<char>()); }
bool Connection::SetProjectData(const std::vector<char>& bytes) { return SetProperty(k::ProjectData, bytes); }
bool Connection::SetLockedData(const std::vector<char>& bytes) { return SetProperty(k::LockedData, bytes); }

bool Connection::IsCreatedAsSlice()
{
    return GetProperty(k::CreatedAsSlice, static_cast<std::int64_t>(0)) != 0;
}

// --- versions

std::uint32_t Connection::ParseVersion(const std::string& text)
{
    std::vector<unsigned> parts;
    ParseUnsignedList(text, '.', 0, parts);
    parts.resize(std::max<std::size_t>(parts.size(), 4), 0);
    return ((parts[0] & 0xFFu) << 24) | ((parts[1] & 0xFFu) << 16) | ((parts[2] & 0xFFu) << 8) | (parts[3] & 0xFFu);
}

std::uint32_t Connection::GetDatabaseVersion()
{
    return PackTwo(GetProperty(k::DatabaseVersion, static_cast<std::int64_t>(0)),
                   GetProperty(k::DatabaseVersionMinor, static_cast<std::int64_t>(0)));
}

std::uint32_t Connection::GetFrameDataVersion()
{
    return PackTwo(GetProperty(k::FrameDataVersion, static_cast<std::int64_t>(0)),
                   GetProperty(k::FrameDataVersionMinor, static_cast<std::int64_t>(0)));
}

std::uint32_t Connection::GetQXVersion() { return ParseVersion(GetProperty(k::QXVersion, std::string())); }

bool Connection::IsCurrentVersion()
{
    return GetDatabaseVersion() == GetCurrentDatabaseVersion() && GetDatabaseBranch().empty();
}

bool Connection::IsFrameDataSupported() { return GetFrameDataVersion() >= 0x07000000u; }

bool Connection::IsSliceFormatSupported()
{
    if (GetDatabaseVersion() >= 0x09000000u)
        return true;
    return GetProperty(k::CreatedAsSlice, static_cast<std::int64_t>(0)) == 0;
}

// --- frames and ranges

template <typename T>
std::shared_ptr<T> Connection::Cached(std::shared_ptr<T>& member, const std::string* schema)
{
    qxpl::ScopedLock<qxpl::Mutex> guard(&statementCreationMutex_);
    if (!member) {
        if constexpr (std::is_constructible_v<T, Connection&, const std::string&>)
            member = std::make_shared<T>(*this, *schema);
        else
            member = std::make_shared<T>(*this);
    }
    return member;
}

namespace {

int ReadFrameNumber(const std::shared_ptr<db::Statement>& statement)
{
    if (!statement || !statement->Begin())
        return -1;
    int frame = statement->Step() ? static_cast<int>(statement->GetInt64(n::FrameNumber)) : -1;
    statement->Reset();
    return frame;
}

}  // namespace

int Connection::GetFirstFrame(const std::string& schema)
{
    return ReadFrameNumber(Cached(firstFrameStatement_, &schema)->GetStatement());
}

int Connection::GetLastFrame(const std::string& schema)
{
    return ReadFrameNumber(Cached(lastFrameStatement_, &schema)->GetStatement());
}

int Connection::GetFrameDataUncompressedSize(int frame)
{
    if (GetFrameDataVersion() < 0x08000000u)
        return -1;
    auto statement = Cached(frameSizeStatement_, nullptr)->GetStatement();
    if (!statement || !statement->Begin())
        return -1;
    statement->BindInt64(n::Param(n::FrameNumber), frame);
    int size = statement->Step() ? static_cast<int>(statement->GetInt64(n::FrameSizeInBytes)) : -1;
    statement->Reset();
    return size;
}

bool Connection::HasResults()
{
    auto statement = Cached(hasResultsStatement_, nullptr)->GetStatement();
    if (!statement || !statement->Begin())
        return false;
    bool found = statement->Step();
    statement->Reset();
    return found;
}

int Connection::GetStartFrameOfRange(const TimeRange& range)
{
    int first = GetFirstFrame("main");
    return range.HasStart() ? std::max(first, range.GetStart() * GetFrameRate()) : first;
}

int Connection::GetEndFrameOfRange(const TimeRange& range)
{
    int last = GetLastFrame("main");
    return range.HasEnd() ? std::min(last, range.GetEnd() * GetFrameRate() - 1) : last;
}

int Connection::GetFirstFrameInRange(const TimeRange& range)
{
    int rate = GetFrameRate();
    if (rate <= 0)
        return 0;
    int seconds = (GetFirstFrame("main") + rate - 1) / rate;
    return range.HasStart() ? std::max(range.GetStart(), seconds) : seconds;
}

int Connection::GetLastFrameInRange(const TimeRange& range)
{
    int rate = GetFrameRate();
    if (rate <= 0)
        return 0;
    int seconds = (GetLastFrame("main") + 1) / rate;
    return range.HasEnd() ? std::min(range.GetEnd(), seconds) : seconds;
}

bool Connection::IsTimeRangeInResults(const TimeRange& range)
{
    if (range.GetType() == TimeRangeInvalid)
        return false;
    int rate = GetFrameRate();
    if (range.HasStart() && GetLastFrame("main") < range.GetStart() * rate)
        return false;
    if (range.HasEnd() && range.GetEnd() * rate - 1 < GetFirstFrame("main"))
        return false;
    return true;
}

TimeRange Connection::GetResultsTimeRange()
{
    int rate = GetFrameRate();
    int first = GetFirstFrame("main");
    int lastValid = GetLastValidFrame();
    if (rate > 0 && lastValid >= first)
        return TimeRange(first / rate, (lastValid + 1) / rate);
    return TimeRange::S_Invalid();
}

// --- objects

std::vector<std::string> Connection::GetObjectIDs(const std::vector<qx::GlobalID>& ids)
{
    GetObjectIDByGlobalIDStatement lookup(*this);
    auto statement = lookup.GetStatement();
    std::vector<std::string> texts;
    texts.reserve(ids.size());
    for (const auto& id : ids) {
        std::int64_t objectId = -1;
        if (statement && statement->Begin()) {
            statement->BindText(n::Param(n::GlobalID), qx::GlobalIDToString(id));
            if (statement->Step())
                objectId = statement->GetInt64(n::ObjectID);
            statement->Reset();
        }
        texts.push_back(std::to_string(objectId));
    }
    return texts;
}

std::unordered_map<std::int32_t, std::int32_t> Connection::BuildObjectIDMap(
    const std::vector<std::pair<qx::GlobalID, std::int32_t>>& objects)
{
    std::unordered_map<std::int32_t, std::int32_t> map;
    if (objects.empty())
        return map;
    const std::string temp = "TempGlobalAndExternalIDs";
    Exec("DROP TABLE IF EXISTS temp." + temp + ";");
    // Keyed by the caller's number, so a GlobalID that occurs twice maps both
    // numbers instead of stopping the fill.
    if (!Exec("CREATE TEMP TABLE " + temp + " (" + n::GlobalID + " TEXT NOT NULL, " + n::ObjectID +
              " INTEGER NOT NULL PRIMARY KEY);"))
        return map;
    auto insert = Prepare("INSERT OR REPLACE INTO temp." + temp + " (" + n::GlobalID + ", " + n::ObjectID +
                          ") VALUES (" + n::Param(n::GlobalID) + ", " + n::Param(n::ObjectID) + ");");
    if (!insert)
        return map;
    for (const auto& [id, number] : objects) {
        if (!insert->Begin())
            return map;
        insert->BindText(n::Param(n::GlobalID), qx::GlobalIDToString(id));
        insert->BindInt64(n::Param(n::ObjectID), number);
        insert->Execute();
        insert->Reset();
    }
    auto select = Prepare("SELECT o." + n::ObjectID + " AS InternalObjectID, g." + n::ObjectID +
                          " AS ExternalObjectID FROM " + n::ObjectDB + " o INNER JOIN temp." + temp + " g ON (o." +
                          n::GlobalID + " = g." + n::GlobalID + ");");
    if (select && select->Begin()) {
        while (select->Step()) {
            map[static_cast<std::int32_t>(select->GetInt64("ExternalObjectID"))] =
                static_cast<std::int32_t>(select->GetInt64("InternalObjectID"));
        }
        select->Reset();
    }
    return map;
}

// --- writing

bool Connection::WriteRevision(DatabaseRevision& revision)
{
    std::type_index type(typeid(revision));
    qxpl::ScopedLock<qxpl::Mutex> guard(&writerMutex_);
    auto found = revisionStatements_.find(type);
    if (found == revisionStatements_.end()) {
        StatementList statements;
        revision.PrepareStatements(*this, statements);
        found = revisionStatements_.emplace(type, std::move(statements)).first;
    }
    StatementList& statements = found->second;
    if (statements.empty())
        return false;
    for (const auto& statement : statements) {
        if (!statement)
            return false;
    }
    std::size_t begun = 0;
    for (; begun < statements.size(); ++begun) {
        if (!statements[begun]->Begin())
            break;
    }
    bool ok = begun == statements.size();
    if (ok)
        ok = revision.BindValues(statements);
    for (std::size_t i = 0; ok && i < statements.size(); ++i)
        ok = statements[i]->Execute();
    for (std::size_t i = 0; i < begun; ++i)
        statements[i]->Reset();
    return ok;
}

// --- slices

bool Connection::CopySlice(const std::string& sourceSchema, const TimeRange& range, bool skipFrames)
{
    if (!IsPlainSchemaName(sourceSchema))
        return false;
    const std::string& s = sourceSchema;
    if (!Exec("INSERT OR REPLACE INTO " + n::QXProperties + " SELECT * FROM " + s + "." + n::QXProperties + " ;") ||
        !Exec("INSERT OR REPLACE INTO " + n::ObjectDB + " SELECT * FROM " + s + "." + n::ObjectDB + " ;"))
        return false;
    int rate = GetFrameRate();
    auto firstStatement = Prepare("SELECT min(" + n::FrameNumber + ") AS " + n::FrameNumber + " FROM " + s + "." +
                                  n::Frames + ";");
    auto lastStatement = Prepare("SELECT max(" + n::FrameNumber + ") AS " + n::FrameNumber + " FROM " + s + "." +
                                 n::Frames + ";");
    int first = ReadFrameNumber(firstStatement);
    int last = ReadFrameNumber(lastStatement);
    if (!firstStatement || !lastStatement || first < 0 || last < 0)
        return false;
    if (range.HasStart())
        first = std::max(first, rate * range.GetStart());
    if (range.HasEnd())
        last = std::min(last, rate * range.GetEnd() - 1);
    SetProperty(k::LastValidFrame, static_cast<std::int64_t>(last));
    SetProperty(k::CreatedAsSlice, static_cast<std::int64_t>(1));
    if (!ExecBound(*this,
                   "INSERT OR REPLACE INTO " + n::AgentInfo + " SELECT info.* FROM " + s + "." + n::AgentInfo +
                       " AS info INNER JOIN " + s + "." + n::AgentLifetimes + " AS lifetime ON info." + n::AgentID +
                       " = lifetime." + n::AgentID + " WHERE lifetime." + n::FirstFrame + " <= " +
                       n::Param(n::LastFrame) + " AND lifetime." + n::LastFrame + " >= " + n::Param(n::FirstFrame) +
                       " ;",
                   {{n::Param(n::FirstFrame), first}, {n::Param(n::LastFrame), last}}))
        return false;
    if (!skipFrames && !FrameDataRevision::CopyFrameRange(*this, s, first, last))
        return false;
    return ElevatorFrameDataRevision::CopyFrameRange(*this, s, first, last) &&
           BallGateStateRevision::CopyTable(*this, s) && BoxGateStateRevision::CopyTable(*this, s) &&
           ElevatorStopRevision::CopyTable(*this, s) && TallyValueRevision::CopyTable(*this, s) &&
           CurrentFloorRevision::CopyTableSlice(*this, s, first, last);
}

}  // namespace resultdb
