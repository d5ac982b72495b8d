#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

namespace resultdb {

/// The box of an agent's positions over a stretch of frames, accumulated
/// between two AgentBoxes rows. An empty box has every minimum at the largest
/// finite double and every maximum at its negative.
struct AgentBoxRecord {
    AgentBoxRecord();

    /// Stores the position as the last one and widens the box to it.
    void AddPosition(double x, double y, double z);
    bool IsEmpty() const;

    void WriteToStream(std::ostream& out) const;
    bool ReadFromStream(std::istream& in);

    std::int32_t AgentID = -1;
    std::int32_t SecondID = -1;  // not written to the table
    double LastX = 0.0, LastY = 0.0, LastZ = 0.0;
    double MinX, MinY, MinZ, MaxX, MaxY, MaxZ;
    std::int32_t FirstFrame = -1;
    std::int32_t LastFrame = -1;
};

}  // namespace resultdb
