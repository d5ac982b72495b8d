#include "results/DbStatement.h"

#include <sqlite3.h>

#include "results/DbConnection.h"

namespace db {

Statement::Statement(std::string sql) : sql_(std::move(sql)) {}

Statement::~Statement()
{
    held_.reset();
    auto connection = connection_.lock();
    if (connection && !compiled_.expired())
        connection->ForgetStatement(key_);
}

bool Statement::MapParameters(sqlite3_stmt* compiled)
{
    parameters_.clear();
    int count = sqlite3_bind_parameter_count(compiled);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(compiled, i);
        if (name == nullptr || name[0] != ':')
            return false;
        parameters_[name] = i;
    }
    return true;
}

bool Statement::SetCompiled(const std::shared_ptr<Connection>& connection,
                            const std::shared_ptr<sqlite3_stmt>& compiled)
{
    connection_ = connection;
    compiled_ = compiled;
    if (!compiled)
        return false;
    return MapParameters(compiled.get());
}

bool Statement::Reprepare()
{
    auto connection = connection_.lock();
    if (!connection)
        return false;
    auto compiled = connection->PrepareCompiled(sql_);
    if (!compiled)
        return false;
    compiled_ = compiled;
    if (!MapParameters(compiled.get()))
        return false;
    key_ = connection->Register(compiled);
    return true;
}

std::shared_ptr<sqlite3_stmt> Statement::GetCompiled()
{
    auto compiled = compiled_.lock();
    if (!compiled && Reprepare())
        compiled = compiled_.lock();
    return compiled;
}

bool Statement::Begin()
{
    lock_.Lock();
    auto compiled = GetCompiled();
    if (!compiled) {
        lock_.Unlock();
        return false;
    }
    held_ = std::move(compiled);
    inUse_ = true;
    lastResult_ = SQLITE_OK;
    return true;
}

bool Statement::Reset()
{
    if (!inUse_)
        return false;
    columns_.clear();
    int rc = held_ ? sqlite3_reset(held_.get()) : SQLITE_MISUSE;
    held_.reset();
    inUse_ = false;
    lock_.Unlock();
    return rc == SQLITE_OK;
}

sqlite3_stmt* Statement::InUse()
{
    return inUse_ ? held_.get() : nullptr;
}

bool Statement::Execute()
{
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr)
        return false;
    int rc = sqlite3_step(compiled);
    lastResult_ = rc;
    sqlite3_reset(compiled);
    return rc == SQLITE_OK || rc == SQLITE_DONE;
}

void Statement::MapColumns(sqlite3_stmt* compiled)
{
    int count = sqlite3_column_count(compiled);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(compiled, i);
        if (name != nullptr)
            columns_[name] = i;  // a repeated name maps to the later column
    }
}

bool Statement::Step()
{
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr)
        return false;
    int rc = sqlite3_step(compiled);
    lastResult_ = rc;
    if (rc != SQLITE_ROW)
        return false;
    if (columns_.empty())
        MapColumns(compiled);
    return true;
}

void Statement::ClearBindings()
{
    if (sqlite3_stmt* compiled = InUse())
        sqlite3_clear_bindings(compiled);
}

void Statement::BindDouble(const std::string& name, double value)
{
    int index = ParameterIndex(name);
    if (sqlite3_stmt* compiled = InUse(); compiled != nullptr && index > 0)
        sqlite3_bind_double(compiled, index, value);
}

void Statement::BindInt64(const std::string& name, std::int64_t value)
{
    int index = ParameterIndex(name);
    if (sqlite3_stmt* compiled = InUse(); compiled != nullptr && index > 0)
        sqlite3_bind_int64(compiled, index, value);
}

void Statement::BindText(const std::string& name, const std::string& value)
{
    int index = ParameterIndex(name);
    if (sqlite3_stmt* compiled = InUse(); compiled != nullptr && index > 0)
        sqlite3_bind_text(compiled, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

void Statement::BindBlob(const std::string& name, const std::string& bytes)
{
    BindBlob(name, bytes.data(), static_cast<int>(bytes.size()), true);
}

void Statement::BindBlob(const std::string& name, const std::vector<char>& bytes)
{
    BindBlob(name, bytes.data(), static_cast<int>(bytes.size()), false);
}

void Statement::BindBlob(const std::string& name, const void* data, int size, bool copy)
{
    int index = ParameterIndex(name);
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr || index <= 0)
        return;
    if (data == nullptr)
        sqlite3_bind_null(compiled, index);
    else if (size <= 0)
        sqlite3_bind_zeroblob(compiled, index, 0);
    else
        sqlite3_bind_blob(compiled, index, data, size, copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
}

void Statement::BindNull(const std::string& name)
{
    int index = ParameterIndex(name);
    if (sqlite3_stmt* compiled = InUse(); compiled != nullptr && index > 0)
        sqlite3_bind_null(compiled, index);
}

double Statement::GetDouble(const std::string& column)
{
    int index = ColumnIndex(column);
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr || index < 0)
        return -1.0;
    return sqlite3_column_double(compiled, index);
}

std::int64_t Statement::GetInt64(const std::string& column)
{
    int index = ColumnIndex(column);
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr || index < 0)
        return -1;
    return sqlite3_column_int64(compiled, index);
}

std::string Statement::GetText(const std::string& column)
{
    int index = ColumnIndex(column);
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr || index < 0)
        return std::string();
    const unsigned char* text = sqlite3_column_text(compiled, index);
    if (text == nullptr)
        return std::string();
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(compiled, index)));
}

std::vector<char> Statement::GetBlob(const std::string& column)
{
    int index = ColumnIndex(column);
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr || index < 0)
        return {};
    const char* data = static_cast<const char*>(sqlite3_column_blob(compiled, index));
    int size = sqlite3_column_bytes(compiled, index);
    if (data == nullptr || size <= 0)
        return {};
    return std::vector<char>(data, data + size);
}

bool Statement::IsNull(const std::string& column)
{
    int index = ColumnIndex(column);
    sqlite3_stmt* compiled = InUse();
    if (compiled == nullptr || index < 0)
        return false;
    return sqlite3_column_type(compiled, index) == SQLITE_NULL;
}

int Statement::ColumnIndex(const std::string& column) const
{
    auto found = columns_.find(column);
    return found == columns_.end() ? -1 : found->second;
}

int Statement::ParameterIndex(const std::string& name) const
{
    auto found = parameters_.find(name);
    return found == parameters_.end() ? -1 : found->second;
}

bool Statement::IsValid() const
{
    return !connection_.expired() && !compiled_.expired();
}

}  // namespace db
