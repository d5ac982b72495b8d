#pragma once

#include <memory>
#include <string>

#include "model/setup/RunResults.h"

namespace resultdb {

class Connection;

/// A results database opened read-only for a simulation run: the results
/// layer's side of model/setup/RunResults.h. Queries and views that need more
/// than the run's narrow view take the connection itself.
class RunResultsConnection : public RunResults {
public:
    /// `connection` must be open.
    explicit RunResultsConnection(std::shared_ptr<Connection> connection);
    ~RunResultsConnection() override;

    const std::string& GetPath() const override;
    bool HasResults() override;
    std::uint32_t GetWriterVersion() override;
    void Close() override;
    bool IsOpen() const override;

    /// The connection; empty once closed.
    const std::shared_ptr<Connection>& GetConnection() const { return connection_; }

private:
    std::shared_ptr<Connection> connection_;
    std::string path_;
};

}  // namespace resultdb
