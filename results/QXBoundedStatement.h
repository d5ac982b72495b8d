#pragma once

#include "results/QXStatement.h"
#include "results/QXStatementBound.h"

namespace resultdb {

class Connection;

/// A bounded statement whose SQL depends on run-time values: each use builds
/// a temporary QXBoundedParameterizedStatement from the subclass's writer.
class QXBoundedStatement : public QXStatement, public QXStatementBound {
public:
    explicit QXBoundedStatement(Connection& connection);
};

}  // namespace resultdb
