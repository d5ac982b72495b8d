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

/// One row of DebugData: a per-agent debug sample (no part of the system writes any).
class DebugDataRevision : public DatabaseRevision {
public:
    DebugDataRevision();
    DebugDataRevision(std::int32_t aFrameNumber, std::int32_t aAgentID, const std::vector<std::int32_t>& aData);
    ~DebugDataRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetFrameNumber() const { return frameNumber_; }
    std::int32_t GetAgentID() const { return agentID_; }
    const std::vector<std::int32_t>& GetData() const { return data_; }

private:
    std::int32_t frameNumber_;
    std::int32_t agentID_;
    std::vector<std::int32_t> data_;
};

}  // namespace resultdb
