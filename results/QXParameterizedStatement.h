#pragma once

// A statement whose SQL text a writer callback produces once, at
// construction, from the shared name constants (and run-time numbers it
// formats itself). Values from outside are bound, never written into the text.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "results/QXStatement.h"

namespace db {
class Statement;
}

namespace resultdb {

using SqlWriter = std::function<void(std::stringstream&)>;

class QXParameterizedStatement : public QXStatement {
public:
    /// Runs the writer (an empty writer throws std::bad_function_call) and
    /// prepares its text; a text that does not prepare leaves no statement.
    QXParameterizedStatement(db::Connection& connection, const SqlWriter& writer);
    ~QXParameterizedStatement() override;

    using QXStatement::CanPrepare;
    bool CanPrepare(db::Connection& connection, std::string& errorText) override;

    std::shared_ptr<db::Statement> GetStatement() const { return statement_; }
    std::shared_ptr<db::Statement> PrepareOn(db::Connection& connection) const;
    std::shared_ptr<db::Statement> PrepareOn(db::Connection& connection, std::string& errorText) const;
    /// Shares the other statement's prepared statement and its text.
    void AdoptStatement(const QXParameterizedStatement& other);
    bool IsValid() const;
    const std::string& GetSql() const { return sql_; }

    /// The texts joined by "," (used for lists of numbers made by the caller).
    static std::string JoinWithCommas(const std::vector<std::string>& texts);

private:
    std::shared_ptr<db::Statement> statement_;
    std::string sql_;
};

}  // namespace resultdb
