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

/// One row of ActionLogs: one behaviour action applied to an agent.
class ActionLogRevision : public DatabaseRevision {
public:
    ActionLogRevision();
    ActionLogRevision(std::int32_t aAgentID, std::int32_t aFrameNumber, std::int32_t aApplicationIndex, std::int32_t aSourceID, std::int32_t aSourceType, const std::string& aCreationNotes);
    ~ActionLogRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetAgentID() const { return agentID_; }
    std::int32_t GetFrameNumber() const { return frameNumber_; }
    std::int32_t GetApplicationIndex() const { return applicationIndex_; }
    std::int32_t GetSourceID() const { return sourceID_; }
    std::int32_t GetSourceType() const { return sourceType_; }
    const std::string& GetCreationNotes() const { return creationNotes_; }

private:
    std::int32_t agentID_;
    std::int32_t frameNumber_;
    std::int32_t applicationIndex_;
    std::int32_t sourceID_;
    std::int32_t sourceType_;
    std::string creationNotes_;
};

}  // namespace resultdb
