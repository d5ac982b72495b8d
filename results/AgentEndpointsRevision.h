#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "results/DatabaseRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// One row of AgentEndpoints: the actors at which an agent entered and left the model (all-zero identifiers for none).
class AgentEndpointsRevision : public DatabaseRevision {
public:
    AgentEndpointsRevision();
    AgentEndpointsRevision(std::int32_t aAgentID, const qx::GlobalID& aStartActorID, const qx::GlobalID& aEndActorID);
    ~AgentEndpointsRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetAgentID() const { return agentID_; }
    const qx::GlobalID& GetStartActorID() const { return startActorID_; }
    const qx::GlobalID& GetEndActorID() const { return endActorID_; }

private:
    std::int32_t agentID_;
    qx::GlobalID startActorID_;
    qx::GlobalID endActorID_;
};

}  // namespace resultdb
