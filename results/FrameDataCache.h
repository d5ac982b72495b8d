#pragma once

#include "results/FrameData.h"

namespace resultdb {

class Connection;

/// The two stored frames around a playback time: slot 0 at or below it,
/// slot 1 after it. A slot is reloaded only when it holds another frame.
class FrameDataCache {
public:
    void Clear();
    /// The frame at a possibly fractional frame number; between two stored
    /// frames it is interpolated. False when a needed frame could not be read.
    bool GetFrame(Connection& connection, double frame, FrameData& out);

private:
    bool Load(Connection& connection, int slot, int frame);

    FrameData slots_[2];
};

}  // namespace resultdb
