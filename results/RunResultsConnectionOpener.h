#pragma once

#include <memory>
#include <string>

#include "model/setup/RunResultsOpener.h"

namespace resultdb {

/// Opens results databases for simulation runs with Connection::OpenForReading:
/// read-only, so a run never creates or changes a file it reads.
class RunResultsConnectionOpener : public RunResultsOpener {
public:
    std::shared_ptr<RunResults> OpenForReading(const std::string& path, std::string& errorText) override;
};

/// Installs a RunResultsConnectionOpener as the process's opener
/// (SetRunResultsOpener), so that simulation runs read their results files.
/// Idempotent. The SDK's start-up calls it; tests that read results through
/// runs call it themselves.
void RegisterRunResultsOpener();

}  // namespace resultdb
