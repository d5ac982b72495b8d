#pragma once

// One row (or one frame blob) of one results table, on its way from the
// simulation thread to the writer thread. A producer creates it with new,
// its list owns it until the hand-over, the writer owns it from then on and
// deletes it after writing it. Each concrete class also creates its table
// (static CreateTable) and prepares its one INSERT statement once per
// connection (PrepareStatements); BindValues then binds a row's values.

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "results/DatabaseClient.h"

namespace db {
class Connection;
class Statement;
}  // namespace db

namespace resultdb {

class FrameDataRevision;
class ElevatorFrameDataRevision;

using StatementList = std::vector<std::shared_ptr<db::Statement>>;

class DatabaseRevision : public DatabaseClient {
public:
    DatabaseRevision() = default;
    virtual ~DatabaseRevision();
    DatabaseRevision(const DatabaseRevision&) = delete;
    DatabaseRevision& operator=(const DatabaseRevision&) = delete;

    /// The class's own unqualified name.
    virtual std::string GetTypeName() const;
    virtual void PrepareStatements(db::Connection& connection, StatementList& statements) = 0;
    /// Binds this revision's values to the begun statements of the list. False
    /// when a value could not be written (the property revisions write several
    /// rows themselves and report the first that failed).
    virtual bool BindValues(StatementList& statements) = 0;
    virtual void WriteToStream(std::ostream& out) const = 0;
    /// False when the stream ended early or held an impossible count.
    virtual bool ReadFromStream(std::istream& in) = 0;
    virtual bool CanMerge() const;
    /// Records taken over from `other`, or -1 when it could not be merged.
    virtual int Merge(DatabaseRevision& other);
    virtual FrameDataRevision* AsFrameDataRevision();
    virtual const FrameDataRevision* AsFrameDataRevision() const;
    virtual ElevatorFrameDataRevision* AsElevatorFrameDataRevision();
    virtual const ElevatorFrameDataRevision* AsElevatorFrameDataRevision() const;
    /// True for the revision that records a run as complete. The writer drops
    /// it after a failed write, so a file whose recording lost data never
    /// claims that the run was recorded completely.
    virtual bool MarksRunComplete() const;

protected:
    /// Brings the list to exactly one entry and prepares `sql` into it (an
    /// empty entry when SQLite refuses the text).
    static void PrepareSingle(db::Connection& connection, StatementList& statements, const std::string& sql);
    /// The list's only statement, or null.
    static db::Statement* Single(StatementList& statements);
};

/// "INSERT INTO table (c1, c2) VALUES (:c1, :c2);" from the shared names.
std::string BuildInsertText(const std::string& table, const std::vector<std::string>& columns);

}  // namespace resultdb
