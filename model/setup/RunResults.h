#pragma once

// The narrow view a simulation run has of an open results database. The
// model cannot include the results layer (results/ sits above it), so the
// run talks to its file through this interface and the results layer
// implements it (results/RunResultsConnection.h), handing out connections
// through the opener registered with SetRunResultsOpener
// (model/setup/RunResultsOpener.h). Code above the model that needs the
// full connection casts to the results layer's class.

#include <cstdint>
#include <string>

class RunResults {
public:
    virtual ~RunResults() = default;

    /// The path the database was opened from.
    virtual const std::string& GetPath() const = 0;
    /// Whether the database holds at least one recorded frame.
    virtual bool HasResults() = 0;
    /// The version of the program that wrote the results ("QXVersion"),
    /// packed one byte per part, first part highest; 0 when not stored.
    virtual std::uint32_t GetWriterVersion() = 0;
    /// Closes the database; nothing for a closed one.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

protected:
    RunResults() = default;
    RunResults(const RunResults&) = delete;
    RunResults& operator=(const RunResults&) = delete;
};
