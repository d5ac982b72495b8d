#pragma once

// One SQL statement of a db::Connection, used as: Begin; binds; Step
// repeatedly (reading columns after each true) or Execute once; Reset.
// Callers Reset after every successful Begin, whatever happened in between.
// A use runs under the statement's own (non-recursive) lock, so one statement
// can be shared by threads; a thread must not Begin a statement it is using.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Mutex.h"

struct sqlite3_stmt;

namespace db {

class Connection;

class Statement {
public:
    explicit Statement(std::string sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Observes the compiled statement and maps its parameter names; false
    /// when a parameter is not named ":Name".
    bool SetCompiled(const std::shared_ptr<Connection>& connection,
                     const std::shared_ptr<sqlite3_stmt>& compiled);
    /// The compiled statement, prepared again when its connection dropped it.
    std::shared_ptr<sqlite3_stmt> GetCompiled();
    bool Reprepare();

    bool Begin();
    /// Ends the use. The use ends even when SQLite's reset reports the error
    /// of the last step (the result is then false), so the statement is never
    /// left locked.
    bool Reset();
    /// One step and a rewind: true when the statement ran to its end.
    bool Execute();
    /// One step: true when a row is available.
    bool Step();
    void ClearBindings();

    void BindDouble(const std::string& name, double value);
    void BindInt64(const std::string& name, std::int64_t value);
    void BindText(const std::string& name, const std::string& value);
    void BindBlob(const std::string& name, const std::string& bytes);
    /// SQLite reads the vector in place: keep it unchanged until Reset.
    void BindBlob(const std::string& name, const std::vector<char>& bytes);
    /// Copies the bytes when `copy`, else reads them in place until Reset.
    /// A null pointer binds NULL, a size of 0 an empty blob.
    void BindBlob(const std::string& name, const void* data, int size, bool copy);
    void BindNull(const std::string& name);

    double GetDouble(const std::string& column);
    std::int64_t GetInt64(const std::string& column);
    std::string GetText(const std::string& column);
    std::vector<char> GetBlob(const std::string& column);
    /// Whether the column of the current row is NULL (false when unknown).
    bool IsNull(const std::string& column);

    int ColumnIndex(const std::string& column) const;
    int ParameterIndex(const std::string& name) const;
    bool IsValid() const;
    std::string GetSql() const { return sql_; }
    /// The result code of the last Step or Execute (SQLITE_OK before any).
    int GetLastResult() const { return lastResult_; }

private:
    friend class Connection;

    bool MapParameters(sqlite3_stmt* compiled);
    sqlite3_stmt* InUse();
    void MapColumns(sqlite3_stmt* compiled);

    std::string sql_;
    std::weak_ptr<Connection> connection_;
    std::weak_ptr<sqlite3_stmt> compiled_;
    std::unordered_map<std::string, int> parameters_;
    qxpl::Mutex lock_;
    bool inUse_ = false;
    std::unordered_map<std::string, int> columns_;
    std::int64_t key_ = 0;
    int lastResult_ = 0;
    // Held between the binds and the step of one use, so a compiled statement
    // dropped by another thread cannot go away under a use.
    std::shared_ptr<sqlite3_stmt> held_;
};

}  // namespace db
