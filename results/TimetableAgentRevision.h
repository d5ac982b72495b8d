#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "results/AgentRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// One row of TimetableAgents: the timetable row an agent came from. AgentID is -1 until the agent is first recorded.
class TimetableAgentRevision : public AgentRevision {
public:
    TimetableAgentRevision();
    TimetableAgentRevision(std::int32_t aCreatorID, std::int32_t aAgentID, std::int32_t aFromReferenceEventTokenID, std::int32_t aToReferenceEventTokenID);
    /// AgentID -1: the agent does not exist yet.
    TimetableAgentRevision(std::int32_t aCreatorID, std::int32_t aFromReferenceEventTokenID, std::int32_t aToReferenceEventTokenID);
    ~TimetableAgentRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetCreatorID() const { return creatorID_; }
    std::int32_t GetFromReferenceEventTokenID() const { return fromReferenceEventTokenID_; }
    std::int32_t GetToReferenceEventTokenID() const { return toReferenceEventTokenID_; }

private:
    std::int32_t creatorID_;
    std::int32_t fromReferenceEventTokenID_;
    std::int32_t toReferenceEventTokenID_;
};

}  // namespace resultdb
