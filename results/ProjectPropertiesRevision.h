#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "results/DatabaseRevision.h"

namespace resultdb {

/// Base of the revisions that write several key/value rows of QXProperties
/// at once (a run's start and end). Owns the table and its insert.
class ProjectPropertiesRevision : public DatabaseRevision {
public:
    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;

protected:
    // One property row: a use of the statement of its own. The connection has
    // begun the statement before BindValues; the revision ends that use,
    // writes its rows and begins it again for the connection's final step,
    // which rewrites the last row with the same value.
    static bool WriteKey(db::Statement& statement, const std::string& key, const std::string& value);
    static bool WriteKey(db::Statement& statement, const std::string& key, std::int64_t value);
    static bool WriteKey(db::Statement& statement, const std::string& key, double value);
    static bool WriteKey(db::Statement& statement, const std::string& key, const std::vector<char>& value);
};

}  // namespace resultdb
