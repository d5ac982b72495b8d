#pragma once

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "core/SpinLock.h"

namespace zr {

/// The logger objects write their statistics and messages to. Each inserted
/// piece goes into the pending entry under the log's lock, and only while the
/// log is enabled; EndLine closes a line and, with flush-per-line set, hands the
/// pending entry to the output right away.
class Log {
public:
    /// output receives flushed entries; null discards them.
    explicit Log(std::ostream* output = nullptr);
    virtual ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Guard the pending entry; a threaded logger guards its queue here too.
    virtual void Lock();
    virtual void Unlock();

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsFlushPerLine() const { return flushPerLine_; }
    void SetFlushPerLine(bool flushPerLine) { flushPerLine_ = flushPerLine; }

    /// Inserts the value with the stream's default formatting.
    template <typename T>
    Log& operator<<(const T& value) {
        Lock();
        if (enabled_) {
            pending_ << value;
        }
        Unlock();
        return *this;
    }

    /// Inserts "\n" (when enabled), then flushes when flush-per-line is set.
    Log& EndLine();

    /// Hands the pending entry to the output and starts a new one.
    void Flush();

    /// The text inserted since the last flush.
    std::string GetPendingText();

private:
    qxpl::SpinLock lock_;
    bool enabled_ = true;
    bool flushPerLine_ = false;
    std::ostringstream pending_;
    std::ostream* output_ = nullptr;
};

}  // namespace zr
