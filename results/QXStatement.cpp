#include "results/QXStatement.h"

namespace resultdb {

QXStatement::~QXStatement() = default;

bool QXStatement::CanPrepare(db::Connection& connection)
{
    std::string ignored;
    return CanPrepare(connection, ignored);
}

}  // namespace resultdb
