#pragma once

#include <memory>

#include "results/AgentBoxRecord.h"
#include "results/DatabaseRevision.h"

namespace resultdb {

/// One row of AgentBoxes (an R-tree read through the view AgentBoxes): the
/// box of one agent over at most 100 frames.
class AgentBoxRevision : public DatabaseRevision {
public:
    AgentBoxRevision();
    /// Takes ownership of the record.
    explicit AgentBoxRevision(std::unique_ptr<AgentBoxRecord> record);
    ~AgentBoxRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    const AgentBoxRecord* GetRecord() const { return record_.get(); }

private:
    std::unique_ptr<AgentBoxRecord> record_;
};

}  // namespace resultdb
