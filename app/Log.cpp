#include "app/Log.h"

namespace zr {

Log::Log(std::ostream* output) : output_(output) {}

Log::~Log() = default;

void Log::Lock() {
    lock_.Lock();
}

void Log::Unlock() {
    lock_.Unlock();
}

Log& Log::EndLine() {
    Lock();
    if (enabled_) {
        pending_ << '\n';
    }
    Unlock();
    if (flushPerLine_) {
        Flush();
    }
    return *this;
}

void Log::Flush() {
    Lock();
    std::string entry = pending_.str();
    pending_.str(std::string());
    Unlock();
    // Written outside the spin lock: output may block, and spinning threads
    // would burn their time waiting for it.
    if (output_ != nullptr && !entry.empty()) {
        *output_ << entry;
        output_->flush();
    }
}

std::string Log::GetPendingText() {
    Lock();
    std::string text = pending_.str();
    Unlock();
    return text;
}

}  // namespace zr
