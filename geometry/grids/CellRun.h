#pragma once

#include <cstdint>

namespace geometry {

/// The half-open column range [begin, end) of one run of cells within a row.
struct CellRun {
    int32_t begin = 0;
    int32_t end = 0;

    bool operator==(const CellRun& other) const = default;
};

}  // namespace geometry
