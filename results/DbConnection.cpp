#include "results/DbConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/ScopedLock.h"
#include "results/DbStatement.h"
#include "results/SQLiteDeleters.h"

namespace db {

namespace {

const char* CodeName(int code)
{
    static const char* const S_names[] = {
        nullptr,           "SQLITE_ERROR",    "SQLITE_INTERNAL", "SQLITE_PERM",     "SQLITE_ABORT",
        "SQLITE_BUSY",     "SQLITE_LOCKED",   "SQLITE_NOMEM",    "SQLITE_READONLY", "SQLITE_INTERRUPT",
        "SQLITE_IOERR",    "SQLITE_CORRUPT",  "SQLITE_NOTFOUND", "SQLITE_FULL",     "SQLITE_CANTOPEN",
        "SQLITE_PROTOCOL", "SQLITE_EMPTY",    "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE",   "SQLITE_NOLFS",    "SQLITE_AUTH",     "SQLITE_FORMAT",
        "SQLITE_RANGE",    "SQLITE_NOTADB"};
    if (code >= 1 && code <= 26)
        return S_names[code];
    return nullptr;
}

// Schema and alias names are spliced into SQL, so only plain identifiers pass.
bool IsPlainIdentifier(const std::string& name)
{
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    }
    return true;
}

// Removes a database file and the rollback journal beside it; a journal left
// behind would be played back into the next database made at the same path.
bool RemoveDatabaseFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::path file(path);
    if (std::filesystem::is_directory(file, error))
        return false;
    bool removed = std::filesystem::remove(file, error);
    std::error_code journalError;
    std::filesystem::remove(std::filesystem::path(path + "-journal"), journalError);
    return removed && !error;
}

}  // namespace

void* Connection::VectorBlobAllocator::Allocate(int size)
{
    if (size <= 0)
        return nullptr;
    data_.resize(static_cast<std::size_t>(size), 0);
    return data_.data();
}

Connection::Connection() = default;

Connection::~Connection()
{
    if (open_ && !readOnly_ && endStatement_ && endStatement_->Begin()) {
        endStatement_->Execute();
        endStatement_->Reset();
    }
    beginStatement_.reset();
    endStatement_.reset();
    DropStatements();
    database_.reset();
}

std::shared_ptr<Connection> Connection::Create(const std::string& path, std::string& errorText)
{
    auto connection = std::make_shared<Connection>();
    if (!connection->Open(path, errorText))
        return nullptr;
    return connection;
}

bool Connection::OpenHandle(const std::string& path, int flags, std::string& errorText)
{
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    database_ = std::shared_ptr<sqlite3>(handle, SQLiteDatabaseDeleter());
    if (rc != SQLITE_OK || handle == nullptr) {
        if (handle != nullptr)
            errorText = sqlite3_errmsg(handle);
        database_.reset();
        return false;
    }
    sqlite3_extended_result_codes(handle, 1);
    ApplyDefensiveSettings();
    return true;
}

void Connection::ApplyDefensiveSettings()
{
    // A results file may come from anywhere: no schema-defined functions or
    // views run with our privileges, no writes to the schema tables, and no
    // extension loading.
    sqlite3* handle = database_.get();
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_exec(handle, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr);
}

bool Connection::Open(const std::string& path, std::string& /*errorText: this layer leaves it to its users*/)
{
    open_ = true;
    readOnly_ = false;
    if (path.empty()) {
        open_ = false;
        return false;
    }
    DropStatements();
    path_ = path;
    std::string openError;
    if (!OpenHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, openError)) {
        open_ = false;
        return false;
    }
    for (const char* pragma :
         {"PRAGMA page_size=8192", "PRAGMA synchronous=OFF", "PRAGMA journal_mode=TRUNCATE"}) {
        if (sqlite3_exec(database_.get(), pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            open_ = false;
            return false;
        }
    }
    std::string ignored;
    beginStatement_ = Prepare("BEGIN TRANSACTION", ignored);
    endStatement_ = beginStatement_ ? Prepare("END TRANSACTION", ignored) : nullptr;
    if (!beginStatement_ || !endStatement_) {
        open_ = false;
        return false;
    }
    if (!BeginTransaction()) {
        open_ = false;
        return false;
    }
    open_ = true;
    Commit();
    return true;
}

bool Connection::OpenReadOnly(const std::string& path, std::string& errorText)
{
    open_ = false;
    readOnly_ = true;
    DropStatements();
    beginStatement_.reset();
    endStatement_.reset();
    database_.reset();
    path_ = path;
    if (path.empty()) {
        errorText = "No results database file was named.";
        return false;
    }
    std::error_code fsError;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), fsError)) {
        errorText = "The results database '" + path + "' does not exist or is not a file.";
        return false;
    }
    std::string openError;
    if (!OpenHandle(path, SQLITE_OPEN_READONLY, openError)) {
        errorText = "The results database '" + path + "' could not be opened: " + openError;
        return false;
    }
    int rc = sqlite3_exec(database_.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_READONLY_ROLLBACK) {
        // A writer was killed inside a transaction. Its hot journal is played
        // back by a read-write open, which restores the last committed state;
        // only then can the file be read.
        database_.reset();
        sqlite3* recovery = nullptr;
        int recoveryRc = sqlite3_open_v2(path.c_str(), &recovery, SQLITE_OPEN_READWRITE, nullptr);
        if (recoveryRc == SQLITE_OK)
            recoveryRc = sqlite3_exec(recovery, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close_v2(recovery);
        if (recoveryRc != SQLITE_OK || !OpenHandle(path, SQLITE_OPEN_READONLY, openError)) {
            errorText = "The results database '" + path +
                        "' holds an unfinished write that could not be rolled back.";
            database_.reset();
            return false;
        }
        rc = sqlite3_exec(database_.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        errorText = "The file '" + path + "' is not an SQLite database: " + sqlite3_errmsg(database_.get());
        database_.reset();
        return false;
    }
    open_ = true;
    return true;
}

bool Connection::Recreate()
{
    Close();
    recreateLock_.Lock();
    open_ = false;
    bool removed = RemoveDatabaseFile(path_);
    std::string ignored;
    if (removed) {
        recreateLock_.Unlock();
        return Open(path_, ignored);
    }
    Open(path_, ignored);
    recreateLock_.Unlock();
    return false;
}

void Connection::Close()
{
    if (open_ && !readOnly_)
        EndTransaction();
    DropStatements();
    database_.reset();
    open_ = false;
}

void Connection::DropStatements()
{
    qxpl::ScopedLock<qxpl::Mutex> guard(&statementTableLock_);
    statements_.clear();
}

bool Connection::Commit()
{
    if (!open_)
        return false;
    if (readOnly_)
        return true;
    return RestartTransaction(nullptr);
}

bool Connection::BeginTransaction() { return RunTransactionStatement(beginStatement_.get()); }

bool Connection::EndTransaction() { return RunTransactionStatement(endStatement_.get()); }

bool Connection::RunTransactionStatement(Statement* statement)
{
    if (!open_ || readOnly_ || statement == nullptr || !statement->Begin())
        return false;
    bool ok = statement->Execute();
    statement->Reset();
    return ok;
}

bool Connection::Exec(const std::string& sql)
{
    if (!open_ || !database_)
        return false;
    int rc = sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || rc == SQLITE_DONE;
}

bool Connection::ExecOutsideTransaction(const std::string& sql)
{
    if (!open_ || !database_)
        return false;
    if (readOnly_)
        return Exec(sql);
    return RestartTransaction(&sql);
}

bool Connection::RestartTransaction(const std::string* sql)
{
    if (!endStatement_->Begin())
        return false;
    if (!beginStatement_->Begin()) {
        endStatement_->Reset();
        return false;
    }
    bool ok = endStatement_->Execute();
    if (ok && sql != nullptr) {
        int rc = sqlite3_exec(database_.get(), sql->c_str(), nullptr, nullptr, nullptr);
        ok = rc == SQLITE_OK || rc == SQLITE_DONE;
    }
    if (ok)
        ok = beginStatement_->Execute();
    endStatement_->Reset();
    beginStatement_->Reset();
    return ok;
}

bool Connection::AttachDatabase(const std::string& path, const std::string& alias)
{
    if (!open_ || !database_ || !IsPlainIdentifier(alias))
        return false;
    auto attach = PrepareCompiled("ATTACH DATABASE :Path AS " + alias + ";");
    if (!attach)
        return false;
    sqlite3_bind_text(attach.get(), 1, path.c_str(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
    bool ok = readOnly_ || EndTransaction();
    if (ok)
        ok = sqlite3_step(attach.get()) == SQLITE_DONE;
    sqlite3_reset(attach.get());
    if (!readOnly_)
        ok = BeginTransaction() && ok;
    return ok;
}

bool Connection::DetachDatabase(const std::string& alias)
{
    if (!IsPlainIdentifier(alias))
        return false;
    return ExecOutsideTransaction("DETACH DATABASE " + alias + ";");
}

bool Connection::ReadBlob(const std::string& schema, const std::string& table, const std::string& column,
                          int row, BlobAllocator& allocator)
{
    if (!open_ || !database_)
        return false;
    sqlite3_blob* blob = nullptr;
    bool ok = false;
    if (sqlite3_blob_open(database_.get(), schema.c_str(), table.c_str(), column.c_str(),
                          static_cast<sqlite3_int64>(row), 0, &blob) == SQLITE_OK) {
        int size = sqlite3_blob_bytes(blob);
        if (size > 0) {
            void* buffer = allocator.Allocate(size);
            if (buffer != nullptr)
                ok = sqlite3_blob_read(blob, buffer, size, 0) == SQLITE_OK;
        }
    }
    sqlite3_blob_close(blob);
    return ok;
}

bool Connection::ReadBlob(const std::string& table, const std::string& column, int row, BlobAllocator& allocator)
{
    return ReadBlob("main", table, column, row, allocator);
}

int Connection::GetCompoundSelectLimit() const
{
    if (!database_)
        return 500;
    return sqlite3_limit(database_.get(), SQLITE_LIMIT_COMPOUND_SELECT, -1);
}

std::shared_ptr<Statement> Connection::Prepare(const std::string& sql, std::string& errorText)
{
    auto statement = std::make_shared<Statement>(sql);
    auto compiled = PrepareCompiled(sql, errorText);
    auto self = shared_from_this();
    if (!statement->SetCompiled(self, compiled))
        return nullptr;
    statement->key_ = Register(compiled);
    return statement;
}

std::shared_ptr<Statement> Connection::Prepare(const std::string& sql)
{
    std::string ignored;
    return Prepare(sql, ignored);
}

std::shared_ptr<sqlite3_stmt> Connection::PrepareCompiled(const std::string& sql, std::string& errorText)
{
    if (!database_)
        return nullptr;
    sqlite3_stmt* compiled = nullptr;
    int rc = sqlite3_prepare_v2(database_.get(), sql.c_str(), static_cast<int>(sql.size()) + 1, &compiled, nullptr);
    if (rc != SQLITE_OK || compiled == nullptr) {
        sqlite3_finalize(compiled);
        if (rc != SQLITE_OK)
            errorText = ErrorText(rc);
        return nullptr;
    }
    return std::shared_ptr<sqlite3_stmt>(compiled, SQLiteStatementDeleter());
}

std::shared_ptr<sqlite3_stmt> Connection::PrepareCompiled(const std::string& sql)
{
    std::string ignored;
    return PrepareCompiled(sql, ignored);
}

std::int64_t Connection::Register(const std::shared_ptr<sqlite3_stmt>& compiled)
{
    qxpl::ScopedLock<qxpl::Mutex> guard(&statementTableLock_);
    std::int64_t key = nextKey_++;
    statements_[key] = compiled;
    return key;
}

std::string Connection::ErrorText(int code) const
{
    if (!open_ || !database_)
        return "Error during database initialization";
    std::string text = "SQLite error code: ";
    const char* name = CodeName(code);
    text += name != nullptr ? std::string(name) : std::to_string(code);
    text += ", error message: ";
    text += sqlite3_errmsg(database_.get());
    text += "\n";
    return text;
}

std::string Connection::LastErrorMessage() const
{
    return database_ ? std::string(sqlite3_errmsg(database_.get())) : std::string();
}

void Connection::ForgetStatement(std::int64_t key)
{
    std::shared_ptr<sqlite3_stmt> dropped;
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&statementTableLock_);
        auto found = statements_.find(key);
        if (found == statements_.end())
            return;
        dropped = std::move(found->second);
        statements_.erase(found);
    }
}

}  // namespace db
