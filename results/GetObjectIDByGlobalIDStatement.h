#pragma once

#include <string>

#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// The ObjectID of one GlobalID text (parameter ":GlobalID").
class GetObjectIDByGlobalIDStatement : public QXParameterizedStatement {
public:
    GetObjectIDByGlobalIDStatement(Connection& connection);
};

}  // namespace resultdb
