#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "results/QXStatement.h"

namespace resultdb {

class Connection;

/// Agent heights by the file's version: files from 11.0 on store them, older
/// ones read 1.75 for every agent.
class GetAllAgentHeightsStatement : public QXStatement {
public:
    using QXStatement::CanPrepare;
    bool CanPrepare(db::Connection& connection, std::string& errorText) override;

    static bool CheckSupported(Connection& connection, std::string& errorText);
    static bool IsSupported(Connection& connection);
    static std::unordered_map<std::int32_t, double> GetAllAgentHeights(Connection& connection);
};

}  // namespace resultdb
