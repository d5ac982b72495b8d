#pragma once

#include "results/ElevatorFrameData.h"

namespace resultdb {

class Connection;

/// The elevator twin of FrameDataCache.
class ElevatorFrameDataCache {
public:
    void Clear();
    void GetFrame(Connection& connection, double frame, ElevatorFrameData& out);

private:
    void Load(Connection& connection, int slot, int frame);

    ElevatorFrameData slots_[2];
};

}  // namespace resultdb
