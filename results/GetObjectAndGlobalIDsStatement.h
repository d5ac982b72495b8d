#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/GlobalID.h"
#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// The ObjectID and GlobalID of every object of one kind and sub-kind.
class GetObjectAndGlobalIDsStatement : public QXParameterizedStatement {
public:
    explicit GetObjectAndGlobalIDsStatement(Connection& connection);
    std::vector<std::pair<std::int32_t, qx::GlobalID>> GetObjects(int objectType, int objectSubType);
};

}  // namespace resultdb
