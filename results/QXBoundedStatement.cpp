#include "results/QXBoundedStatement.h"

namespace resultdb {

QXBoundedStatement::QXBoundedStatement(Connection& connection) : QXStatementBound(connection) {}

}  // namespace resultdb
