#pragma once

#include <string>

#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// The first stored frame (0 for a table without rows; NULL reads as 0).
class GetFirstFrameStatement : public QXParameterizedStatement {
public:
    GetFirstFrameStatement(Connection& connection, const std::string& schema);
};

}  // namespace resultdb
