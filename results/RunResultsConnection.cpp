#include "results/RunResultsConnection.h"

#include <utility>

#include "results/ResultsConnection.h"

namespace resultdb {

RunResultsConnection::RunResultsConnection(std::shared_ptr<Connection> connection)
    : connection_(std::move(connection)), path_(connection_ ? connection_->GetPath() : std::string())
{
}

RunResultsConnection::~RunResultsConnection()
{
    Close();
}

const std::string& RunResultsConnection::GetPath() const
{
    return path_;
}

bool RunResultsConnection::HasResults()
{
    return IsOpen() && connection_->HasResults();
}

std::uint32_t RunResultsConnection::GetWriterVersion()
{
    return IsOpen() ? connection_->GetQXVersion() : 0u;
}

void RunResultsConnection::Close()
{
    if (connection_)
        connection_->Close();
    connection_.reset();
}

bool RunResultsConnection::IsOpen() const
{
    return connection_ && connection_->IsOpen();
}

}  // namespace resultdb
