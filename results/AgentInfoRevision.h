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

/// One row of AgentInfo: who an agent was.
class AgentInfoRevision : public DatabaseRevision {
public:
    AgentInfoRevision();
    AgentInfoRevision(std::int32_t aAgentID, std::int32_t aProfileID, std::int32_t aCreatorID, float aDesiredSpeed, double aHeight, float aDistanceTraveled, std::int32_t aEndState);
    ~AgentInfoRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetAgentID() const { return agentID_; }
    std::int32_t GetProfileID() const { return profileID_; }
    std::int32_t GetCreatorID() const { return creatorID_; }
    float GetDesiredSpeed() const { return desiredSpeed_; }
    double GetHeight() const { return height_; }
    float GetDistanceTraveled() const { return distanceTraveled_; }
    std::int32_t GetEndState() const { return endState_; }

private:
    std::int32_t agentID_;
    std::int32_t profileID_;
    std::int32_t creatorID_;
    float desiredSpeed_;
    double height_;
    float distanceTraveled_;
    std::int32_t endState_;
};

}  // namespace resultdb
