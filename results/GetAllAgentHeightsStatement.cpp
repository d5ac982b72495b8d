#include "results/GetAllAgentHeightsStatement.h"

#include "results/GetAllAgentHeightsStatement_10_5.h"
#include "results/GetAllAgentHeightsStatement_11_8.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace {

bool StoresHeights(Connection& connection) { return connection.GetQXVersion() >= 0x0B000000u; }

}  // namespace

bool GetAllAgentHeightsStatement::CanPrepare(db::Connection& connection, std::string& errorText)
{
    auto* results = dynamic_cast<Connection*>(&connection);
    return results != nullptr && CheckSupported(*results, errorText);
}

bool GetAllAgentHeightsStatement::CheckSupported(Connection& connection, std::string& errorText)
{
    if (StoresHeights(connection))
        return GetAllAgentHeightsStatement_11_8(connection).CanPrepare(connection, errorText);
    return GetAllAgentHeightsStatement_10_5(connection).CanPrepare(connection, errorText);
}

bool GetAllAgentHeightsStatement::IsSupported(Connection& connection)
{
    std::string ignored;
    return CheckSupported(connection, ignored);
}

std::unordered_map<std::int32_t, double> GetAllAgentHeightsStatement::GetAllAgentHeights(Connection& connection)
{
    if (StoresHeights(connection))
        return GetAllAgentHeightsStatement_11_8(connection).GetAllAgentHeights();
    return GetAllAgentHeightsStatement_10_5(connection).GetAllAgentHeights();
}

}  // namespace resultdb
