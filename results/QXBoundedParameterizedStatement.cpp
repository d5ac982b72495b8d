#include "results/QXBoundedParameterizedStatement.h"

#include <algorithm>

#include "app/Log.h"
#include "core/TimeRange.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

QXBoundedParameterizedStatement::QXBoundedParameterizedStatement(Connection& connection, const SqlWriter& writer)
    : QXParameterizedStatement(connection, writer), QXStatementBound(connection)
{
}

std::vector<IdFrameSpan> QXBoundedParameterizedStatement::ReadSpans(const TimeRange& range,
                                                                     const std::string& idColumn,
                                                                     const std::string* valueColumn, bool clip)
{
    std::vector<IdFrameSpan> spans;
    auto statement = GetStatement();
    if (!statement) {
        if (valueColumn == nullptr)
            zr::GlobalLog().WriteLevel(zr::kLogDebug) << "Invalid database statement." << std::endl;
        return spans;
    }
    std::int32_t low = GetLowFrame(range);
    std::int32_t high = GetHighFrame(range);
    if (!statement->Begin())
        return spans;
    while (statement->Step()) {
        auto id = static_cast<std::int32_t>(statement->GetInt64(idColumn));
        auto first = static_cast<std::int32_t>(statement->GetInt64(names::FirstFrame));
        auto last = static_cast<std::int32_t>(statement->GetInt64(names::LastFrame));
        if (clip) {
            first = std::max(first, low);
            last = std::min(last, high);
        }
        double value = valueColumn != nullptr ? statement->GetDouble(*valueColumn) : 0.0;
        spans.emplace_back(id, first, last, value);
    }
    statement->Reset();
    return spans;
}

std::vector<IdFrameSpan> QXBoundedParameterizedStatement::GetAgentSpans(const TimeRange& range,
                                                                         const std::string& idColumn,
                                                                         const std::string& valueColumn, bool clip)
{
    return ReadSpans(range, idColumn, &valueColumn, clip);
}

std::vector<IdFrameSpan> QXBoundedParameterizedStatement::GetAgentSpans(const TimeRange& range,
                                                                         const std::string& idColumn, bool clip)
{
    return ReadSpans(range, idColumn, nullptr, clip);
}

std::vector<IdFrameSpan> QXBoundedParameterizedStatement::GetAgentSpans(const TimeRange& range, bool clip)
{
    return ReadSpans(range, names::AgentID, nullptr, clip);
}

std::vector<IdFrameSpan> QXBoundedParameterizedStatement::GetAgentSpansWithValue(const TimeRange& range,
                                                                                  const std::string& valueColumn,
                                                                                  bool clip)
{
    return ReadSpans(range, names::AgentID, &valueColumn, clip);
}

void QXBoundedParameterizedStatement::BindRange(const TimeRange& range)
{
    auto statement = GetStatement();
    if (!statement || !statement->Begin())
        return;
    statement->BindInt64(names::Param(names::FirstFrame), GetHighFrame(range));
    statement->BindInt64(names::Param(names::LastFrame), GetLowFrame(range));
    statement->Reset();
}

}  // namespace resultdb
