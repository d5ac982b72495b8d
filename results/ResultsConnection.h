#pragma once

// The connection to one results database file.
//
// A file made for writing gets every results table and its creation
// properties; a file opened for reading is opened read-only and must already
// be a results database. Every row a run records reaches the file through
// WriteRevision, which the writer thread calls; committing is the writer's
// business. Properties live in the key/value table QXProperties.

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Mutex.h"
#include "core/GlobalID.h"
#include "core/TimeRange.h"
#include "results/DatabaseClient.h"
#include "results/DatabaseRevision.h"
#include "results/DbConnection.h"

namespace resultdb {

class GetFirstFrameStatement;
class GetLastFrameStatement;
class GetFrameDataUncompressedSizeStatement;
class HasResultsStatement;

class Connection : public db::Connection, public DatabaseClient {
public:
    Connection();
    ~Connection() override;

    /// A fresh results file at `path`. A results file already there is
    /// replaced; any other file, and a folder, is left alone and refused with
    /// errorText. Empty on failure.
    static std::shared_ptr<Connection> CreateForWriting(const std::string& path, std::string& errorText,
                                                        bool sliceTables);
    /// An existing results file, opened read-only. Empty, with errorText, for a
    /// missing file, a file that is not SQLite and an SQLite file that is not
    /// a results database. A file whose run did not complete opens with the
    /// incomplete-data text in errorText.
    static std::shared_ptr<Connection> OpenForReading(const std::string& path, std::string& errorText);

    bool Recreate() override;
    /// Opens the file read-write: Initialize(path, errorText, false).
    bool Open(const std::string& path, std::string& errorText) override;
    void Close() override;
    /// Closes and opens the same file again for writing, keeping its data.
    /// False for a connection opened read-only.
    bool Reopen();

    bool Initialize(const std::string& path, std::string& errorText, bool sliceTables);
    /// Fills a slice file from the results database attached under `sourceSchema`.
    bool CopySlice(const std::string& sourceSchema, const TimeRange& range, bool skipFrames);
    bool PrepareProperties();
    void WriteCreationProperties();

    std::string GetProperty(const std::string& key, const std::string& fallback);
    std::int64_t GetProperty(const std::string& key, std::int64_t fallback);
    double GetProperty(const std::string& key, double fallback);
    std::vector<char> GetProperty(const std::string& key, const std::vector<char>& fallback);
    /// Each write reports whether the row was stored.
    bool SetProperty(const std::string& key, const std::string& value);
    bool SetProperty(const std::string& key, std::int64_t value);
    bool SetProperty(const std::string& key, double value);
    bool SetProperty(const std::string& key, const std::vector<char>& value);

    std::string GetTimestamp();
    std::string GetDatabaseBranch();
    int GetLastValidFrame();
    double GetFrameLength();
    /// Whole frames per second: int(1 / FrameLength + 0.5), 0 without a length.
    int GetFrameRate();
    std::vector<char> GetProjectData();
    std::vector<char> GetLockedData();
    bool SetProjectData(const std::vector<char>& bytes);
    bool SetLockedData(const std::vector<char>& bytes);
    bool IsCreatedAsSlice();

    std::uint32_t GetDatabaseVersion();
    std::uint32_t GetFrameDataVersion();
    std::uint32_t GetQXVersion();
    bool IsCurrentVersion();
    bool IsFrameDataSupported();
    bool IsSliceFormatSupported();
    static std::uint32_t GetCurrentDatabaseVersion() { return 0x09000000u; }
    /// "a.b.c.d" packed one byte per part, first part highest.
    static std::uint32_t ParseVersion(const std::string& text);

    int GetFirstFrame(const std::string& schema);
    int GetLastFrame(const std::string& schema);
    int GetFrameDataUncompressedSize(int frame);
    int GetStartFrameOfRange(const TimeRange& range);
    int GetEndFrameOfRange(const TimeRange& range);
    int GetFirstFrameInRange(const TimeRange& range);
    int GetLastFrameInRange(const TimeRange& range);
    bool IsTimeRangeInResults(const TimeRange& range);
    TimeRange GetResultsTimeRange();
    bool HasResults();

    /// One decimal ObjectID text per GlobalID, "-1" for one the file lacks.
    std::vector<std::string> GetObjectIDs(const std::vector<qx::GlobalID>& ids);
    /// Caller number -> ObjectID of the same GlobalID in the file. Every pair
    /// is bound; a GlobalID that occurs twice maps both caller numbers.
    std::unordered_map<std::int32_t, std::int32_t> BuildObjectIDMap(
        const std::vector<std::pair<qx::GlobalID, std::int32_t>>& objects);

    /// Writes one revision into the open transaction. False when its statement
    /// did not prepare, a value could not be bound or the insert failed.
    bool WriteRevision(DatabaseRevision& revision);

    /// The texts the open path reports.
    static const std::string& IncompleteDataText();
    static const std::string& PropertyStatementsText();

private:
    template <typename T>
    std::shared_ptr<T> Cached(std::shared_ptr<T>& member, const std::string* schema);
    bool InitializeOpened(std::string& errorText, bool sliceTables);
    bool HasPropertiesTable();
    void CreateTables(bool sliceTables);
    void CreateTrustedViews();
    void DropCachedStatements();

    std::shared_ptr<GetFirstFrameStatement> firstFrameStatement_;
    std::shared_ptr<GetLastFrameStatement> lastFrameStatement_;
    std::shared_ptr<GetFrameDataUncompressedSizeStatement> frameSizeStatement_;
    std::shared_ptr<db::Statement> propertyReadStatement_;
    std::shared_ptr<db::Statement> propertyWriteStatement_;
    std::shared_ptr<HasResultsStatement> hasResultsStatement_;
    std::unordered_map<std::type_index, StatementList> revisionStatements_;
    qxpl::Mutex statementCreationMutex_;
    qxpl::Mutex writerMutex_;
};

}  // namespace resultdb
