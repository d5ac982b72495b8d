#pragma once

#include <string>
#include <vector>

#include "results/IdFrameSpan.h"
#include "results/QXParameterizedStatement.h"
#include "results/QXStatementBound.h"

class TimeRange;

namespace resultdb {

class Connection;

/// A prepared statement over spans (identifier, FirstFrame, LastFrame and an
/// optional value) that knows the database's frame window. Callers bind the
/// statement's parameters in a use of their own, then read the spans.
class QXBoundedParameterizedStatement : public QXParameterizedStatement, public QXStatementBound {
public:
    QXBoundedParameterizedStatement(Connection& connection, const SqlWriter& writer);

    std::vector<IdFrameSpan> GetAgentSpans(const TimeRange& range, const std::string& idColumn,
                                           const std::string& valueColumn, bool clip);
    std::vector<IdFrameSpan> GetAgentSpans(const TimeRange& range, const std::string& idColumn, bool clip);
    std::vector<IdFrameSpan> GetAgentSpans(const TimeRange& range, bool clip);
    std::vector<IdFrameSpan> GetAgentSpansWithValue(const TimeRange& range, const std::string& valueColumn,
                                                    bool clip);

    /// Binds ":FirstFrame" to the range's last frame and ":LastFrame" to its
    /// first, so "FirstFrame <= :FirstFrame AND LastFrame >= :LastFrame"
    /// selects the spans that overlap the range. Its own use.
    void BindRange(const TimeRange& range);

private:
    std::vector<IdFrameSpan> ReadSpans(const TimeRange& range, const std::string& idColumn,
                                       const std::string* valueColumn, bool clip);
};

}  // namespace resultdb
