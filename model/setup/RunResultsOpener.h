#pragma once

// Where simulation runs get their results databases from. The results layer
// implements the opener and registers it once per process
// (RegisterRunResultsOpener in results/RunResultsConnectionOpener.h; the
// SDK's start-up is to call it, tests call it themselves). Until one is
// registered a run cannot read results: connecting reports that as an issue
// and leaves the run disconnected.

#include <memory>
#include <string>

class RunResults;

class RunResultsOpener {
public:
    virtual ~RunResultsOpener() = default;

    /// Opens an existing results database read-only: the file is never
    /// created, written or replaced. Empty, with `errorText` set, for a
    /// missing file, a file that is not a results database and any other
    /// failure.
    virtual std::shared_ptr<RunResults> OpenForReading(const std::string& path, std::string& errorText) = 0;

protected:
    RunResultsOpener() = default;
    RunResultsOpener(const RunResultsOpener&) = delete;
    RunResultsOpener& operator=(const RunResultsOpener&) = delete;
};

/// Installs the process's opener (null removes it). Thread-safe.
void SetRunResultsOpener(std::shared_ptr<RunResultsOpener> opener);
/// The installed opener, or null. Thread-safe.
std::shared_ptr<RunResultsOpener> GetRunResultsOpener();
