#pragma once

#include <string>

#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// The last stored frame (0 for a table without rows).
class GetLastFrameStatement : public QXParameterizedStatement {
public:
    GetLastFrameStatement(Connection& connection, const std::string& schema);
};

}  // namespace resultdb
