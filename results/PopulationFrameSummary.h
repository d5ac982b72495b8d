#pragma once

#include <cstdint>

namespace resultdb {

/// One row of Population as a reader receives it (the table's column order).
struct PopulationFrameSummary {
    PopulationFrameSummary(std::int32_t frameNumber, double duration, std::int32_t populationCount,
                           double averageDensity)
        : FrameNumber(frameNumber), Duration(duration), PopulationCount(populationCount), AverageDensity(averageDensity)
    {
    }

    std::int32_t FrameNumber;
    double Duration;
    std::int32_t PopulationCount;
    double AverageDensity;
};

}  // namespace resultdb
