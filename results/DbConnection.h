#pragma once

// The SQLite access layer under every results-database class.
//
// A connection opened for writing always has one transaction in progress:
// Commit ends it and begins the next, so every write between two commits is
// one transaction. A connection opened read-only never writes, holds no
// transaction and takes no lock between reads.
//
// Compiled statements belong to the connection's statement table; a
// db::Statement only observes its own and prepares itself again after the
// connection was closed and reopened. Parameters are bound by name only
// (":Name"); result columns are read by name. Errors are reported by value.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Mutex.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// Hands out the buffer an incrementally read blob is copied into.
    class BlobAllocator {
    public:
        virtual ~BlobAllocator() = default;
        /// A writable buffer of `size` bytes, or null to skip the read.
        virtual void* Allocate(int size) = 0;
    };

    /// A blob allocator over a byte vector it contains.
    class VectorBlobAllocator : public BlobAllocator {
    public:
        /// Resizes the vector to `size` (new bytes zero) and returns its data.
        void* Allocate(int size) override;
        std::vector<char>& GetData() { return data_; }
        const std::vector<char>& GetData() const { return data_; }

    private:
        std::vector<char> data_;
    };

    Connection();
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// A new connection opened read-write on `path` (created when missing);
    /// empty when Open failed.
    static std::shared_ptr<Connection> Create(const std::string& path, std::string& errorText);

    /// Closes, deletes the file (and its rollback journal) and opens a new
    /// empty database at the same path. True only when an existing file was
    /// replaced. Callers make sure the file is theirs to delete.
    virtual bool Recreate();
    /// Opens `path` read-write, creating it when missing, with the write
    /// pragmas and an open transaction.
    virtual bool Open(const std::string& path, std::string& errorText);
    /// Commits (when writable), drops every compiled statement and closes.
    virtual void Close();

    /// Opens an existing file read-only: nothing is created, no pragma that
    /// changes the file runs and no transaction is held. A file left with an
    /// unfinished transaction by a killed writer is first brought back to its
    /// last committed state (SQLite's own hot-journal rollback), which is the
    /// only state a reader may see.
    bool OpenReadOnly(const std::string& path, std::string& errorText);

    bool IsOpen() const { return open_; }
    bool IsReadOnly() const { return readOnly_; }
    const std::string& GetPath() const { return path_; }

    /// Ends the open transaction and begins the next; false when not open or
    /// when either step failed. On a read-only connection there is nothing to
    /// commit: true while open.
    bool Commit();
    bool BeginTransaction();
    bool EndTransaction();
    /// Runs every statement of the text in turn (sqlite3_exec) until the first
    /// failure. Only for texts built from the shared name constants.
    bool Exec(const std::string& sql);
    /// Runs a text that SQLite refuses inside a transaction (ATTACH, DETACH,
    /// VACUUM) between the end of one transaction and the begin of the next.
    bool ExecOutsideTransaction(const std::string& sql);
    /// Attaches the file under `alias`; the path is bound, never spliced in.
    bool AttachDatabase(const std::string& path, const std::string& alias);
    bool DetachDatabase(const std::string& alias);

    /// Reads one blob incrementally into a buffer from `allocator`. False when
    /// the row has no blob, the blob is empty, the allocator gave no buffer or
    /// the read failed.
    bool ReadBlob(const std::string& schema, const std::string& table, const std::string& column,
                  int row, BlobAllocator& allocator);
    bool ReadBlob(const std::string& table, const std::string& column, int row, BlobAllocator& allocator);

    /// SQLite's limit on the terms of a compound SELECT (500 by default).
    int GetCompoundSelectLimit() const;

    /// Prepares and registers a statement. Empty on failure (also for texts
    /// with positional parameters), with SQLite's description in errorText.
    std::shared_ptr<Statement> Prepare(const std::string& sql, std::string& errorText);
    std::shared_ptr<Statement> Prepare(const std::string& sql);
    std::shared_ptr<sqlite3_stmt> PrepareCompiled(const std::string& sql, std::string& errorText);
    std::shared_ptr<sqlite3_stmt> PrepareCompiled(const std::string& sql);

    /// "SQLite error code: NAME, error message: ...\n", or "Error during
    /// database initialization" when not open.
    std::string ErrorText(int code) const;
    /// SQLite's own message for the last error of this connection.
    std::string LastErrorMessage() const;

    /// Drops the statement-table entry with `key`.
    void ForgetStatement(std::int64_t key);

    /// The raw handle, for the few callers that need SQLite directly (tests).
    sqlite3* GetHandle() const { return database_.get(); }

private:
    friend class Statement;

    bool OpenHandle(const std::string& path, int flags, std::string& errorText);
    void ApplyDefensiveSettings();
    std::int64_t Register(const std::shared_ptr<sqlite3_stmt>& compiled);
    void DropStatements();
    /// Runs one prepared BEGIN or END on a writable open connection.
    bool RunTransactionStatement(Statement* statement);
    /// Ends the open transaction, runs `sql` (when given) outside any, and
    /// begins the next; both statements are reset whatever happens.
    bool RestartTransaction(const std::string* sql);

    bool open_ = false;
    bool readOnly_ = false;
    std::string path_;
    std::shared_ptr<sqlite3> database_;
    std::unordered_map<std::int64_t, std::shared_ptr<sqlite3_stmt>> statements_;
    std::shared_ptr<Statement> beginStatement_;
    std::shared_ptr<Statement> endStatement_;
    std::int64_t nextKey_ = 1;
    qxpl::Mutex recreateLock_;
    qxpl::Mutex statementTableLock_;
};

}  // namespace db
