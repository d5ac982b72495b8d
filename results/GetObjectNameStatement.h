#pragma once

#include <string>

#include "core/GlobalID.h"
#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// The stored name of one object.
class GetObjectNameStatement : public QXParameterizedStatement {
public:
    explicit GetObjectNameStatement(Connection& connection);
    /// Empty when the file does not list the object.
    std::string GetObjectName(const qx::GlobalID& id);
};

}  // namespace resultdb
