#pragma once

#include <ostream>

#include "app/Log.h"

namespace zr {

/// An output stream of a log. `level` is the lowest entry level it accepts.
class Log::Stream {
public:
    explicit Stream(int level) : level(level) {}
    virtual ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Whether the stream can take text now.
    virtual bool IsGood() const = 0;
    /// Ends output; the stream is not good afterwards.
    virtual void Close() = 0;
    /// Where entries are written; only called while IsGood().
    virtual std::ostream& GetStream() = 0;

    int level;
};

}  // namespace zr
