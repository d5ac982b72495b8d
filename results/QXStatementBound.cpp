#include "results/QXStatementBound.h"

#include <algorithm>

#include "core/TimeRange.h"
#include "results/ResultsConnection.h"

namespace resultdb {

QXStatementBound::QXStatementBound(Connection& connection)
    : firstFrame_(connection.GetFirstFrame("main")),
      lastFrame_(connection.GetLastFrame("main")),
      frameRate_(connection.GetFrameRate())
{
}

std::int32_t QXStatementBound::GetLowFrame(const TimeRange& range) const
{
    if (range.HasStart())
        return std::max(firstFrame_, range.GetStart() * frameRate_);
    return firstFrame_;
}

std::int32_t QXStatementBound::GetHighFrame(const TimeRange& range) const
{
    if (range.HasEnd())
        return std::min(lastFrame_, range.GetEnd() * frameRate_ - 1);
    return lastFrame_;
}

}  // namespace resultdb
