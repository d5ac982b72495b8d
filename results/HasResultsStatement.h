#pragma once

#include <string>

#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// A row when at least one frame is stored.
class HasResultsStatement : public QXParameterizedStatement {
public:
    HasResultsStatement(Connection& connection);
};

}  // namespace resultdb
