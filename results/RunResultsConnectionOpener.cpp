#include "results/RunResultsConnectionOpener.h"

#include "results/ResultsConnection.h"
#include "results/RunResultsConnection.h"

namespace resultdb {

std::shared_ptr<RunResults> RunResultsConnectionOpener::OpenForReading(const std::string& path,
                                                                       std::string& errorText)
{
    std::shared_ptr<Connection> connection = Connection::OpenForReading(path, errorText);
    if (!connection)
        return nullptr;
    return std::make_shared<RunResultsConnection>(std::move(connection));
}

void RegisterRunResultsOpener()
{
    if (!dynamic_cast<RunResultsConnectionOpener*>(GetRunResultsOpener().get()))
        SetRunResultsOpener(std::make_shared<RunResultsConnectionOpener>());
}

}  // namespace resultdb
