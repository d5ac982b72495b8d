#include "results/QXParameterizedStatement.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"

namespace resultdb {

QXParameterizedStatement::QXParameterizedStatement(db::Connection& connection, const SqlWriter& writer)
{
    std::stringstream text;
    writer(text);
    sql_ = text.str();
    statement_ = connection.Prepare(sql_);
}

QXParameterizedStatement::~QXParameterizedStatement() = default;

bool QXParameterizedStatement::CanPrepare(db::Connection& connection, std::string& errorText)
{
    return connection.Prepare(sql_, errorText) != nullptr;
}

std::shared_ptr<db::Statement> QXParameterizedStatement::PrepareOn(db::Connection& connection) const
{
    return connection.Prepare(sql_);
}

std::shared_ptr<db::Statement> QXParameterizedStatement::PrepareOn(db::Connection& connection,
                                                                   std::string& errorText) const
{
    return connection.Prepare(sql_, errorText);
}

void QXParameterizedStatement::AdoptStatement(const QXParameterizedStatement& other)
{
    statement_ = other.statement_;
    sql_ = statement_ ? statement_->GetSql() : std::string();
}

bool QXParameterizedStatement::IsValid() const
{
    return statement_ && statement_->IsValid();
}

std::string QXParameterizedStatement::JoinWithCommas(const std::vector<std::string>& texts)
{
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += ",";
        joined += texts[i];
    }
    return joined;
}

}  // namespace resultdb
