#pragma once

#include <ostream>

#include "app/LogStream.h"

namespace zr {

/// A log stream over an output stream it does not own: standard output or
/// standard error for console streams, any stream for a capture log.
class Log::StdStream : public Log::Stream {
public:
    StdStream(int level, std::ostream* output);

    /// The output is set and its state is good.
    bool IsGood() const override;
    /// Forgets the output.
    void Close() override;
    std::ostream& GetStream() override;

private:
    std::ostream* output_;
};

}  // namespace zr
