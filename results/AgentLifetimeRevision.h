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

/// One row of AgentLifetimes (an R-tree keyed by the agent): the frames in which an agent existed.
class AgentLifetimeRevision : public DatabaseRevision {
public:
    AgentLifetimeRevision();
    AgentLifetimeRevision(std::int32_t aAgentID, std::int32_t aFirstFrame, std::int32_t aLastFrame);
    ~AgentLifetimeRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetAgentID() const { return agentID_; }
    std::int32_t GetFirstFrame() const { return firstFrame_; }
    std::int32_t GetLastFrame() const { return lastFrame_; }

private:
    std::int32_t agentID_;
    std::int32_t firstFrame_;
    std::int32_t lastFrame_;
};

}  // namespace resultdb
