#include "results/ElevatorFrameDataCache.h"

#include <cmath>

#include "results/ResultsConnection.h"

namespace resultdb {

void ElevatorFrameDataCache::Clear()
{
    slots_[0].Clear();
    slots_[1].Clear();
}

void ElevatorFrameDataCache::Load(Connection& connection, int slot, int frame)
{
    if (slots_[slot].GetFrameNumber() != frame)
        slots_[slot].ReadFromDatabase(connection, frame, "main");
}

void ElevatorFrameDataCache::GetFrame(Connection& connection, double x, ElevatorFrameData& out)
{
    const int last = connection.GetLastFrame("main");
    const int rounded = static_cast<int>(std::floor(x + 0.5));
    if (std::fabs(x - rounded) <= 1e-6) {
        Load(connection, 0, rounded == last + 1 ? last : rounded);
        out = slots_[0];
        return;
    }
    int lo = static_cast<int>(std::floor(x));
    if (lo == last + 1)
        lo = last;
    int hi = lo == last ? lo : lo + 1;
    Load(connection, 0, lo);
    if (hi != lo) {
        Load(connection, 1, hi);
        ElevatorFrameData::Interpolate(out, slots_[0], slots_[1], x);
    } else {
        out = slots_[0];
    }
}

}  // namespace resultdb
