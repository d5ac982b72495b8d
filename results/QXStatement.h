#pragma once

#include <string>

#include "results/DatabaseClient.h"

namespace db {
class Connection;
}

namespace resultdb {

/// Base of every statement object that reads a results database.
class QXStatement : public DatabaseClient {
public:
    virtual ~QXStatement();
    /// Whether the statement's SQL prepares on `connection`; SQLite's
    /// description goes to errorText when it does not.
    virtual bool CanPrepare(db::Connection& connection, std::string& errorText) = 0;
    virtual bool CanPrepare(db::Connection& connection);
};

}  // namespace resultdb
