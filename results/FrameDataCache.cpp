#include "results/FrameDataCache.h"

#include <cmath>

#include "results/ResultsConnection.h"

namespace resultdb {

void FrameDataCache::Clear()
{
    slots_[0].Clear();
    slots_[1].Clear();
}

bool FrameDataCache::Load(Connection& connection, int slot, int frame)
{
    if (slots_[slot].GetFrameNumber() == frame)
        return true;
    if (slots_[slot].ReadFromDatabase(connection, frame, "main"))
        return true;
    slots_[slot].Clear();
    return false;
}

bool FrameDataCache::GetFrame(Connection& connection, double x, FrameData& out)
{
    const int last = connection.GetLastFrame("main");
    const int rounded = static_cast<int>(std::floor(x + 0.5));
    if (std::fabs(x - rounded) <= 1e-6) {
        int target = rounded == last + 1 ? last : rounded;
        if (!Load(connection, 0, target))
            return false;
        out = slots_[0];
        return true;
    }
    int lo = static_cast<int>(std::floor(x));
    if (lo == last + 1)
        lo = last;
    int hi = lo == last ? lo : lo + 1;
    if (!Load(connection, 0, lo))
        return false;
    if (hi != lo) {
        if (!Load(connection, 1, hi))
            return false;
        FrameData::Interpolate(out, slots_[0], slots_[1], x);
    } else {
        out = slots_[0];
    }
    return true;
}

}  // namespace resultdb
