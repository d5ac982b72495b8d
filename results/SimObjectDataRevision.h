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

/// One row of ObjectDB: a project object the run knew.
class SimObjectDataRevision : public DatabaseRevision {
public:
    SimObjectDataRevision();
    SimObjectDataRevision(const std::string& aGlobalID, std::int32_t aObjectID, const std::string& aObjectName, std::int32_t aObjectType, std::int32_t aObjectSubType);
    ~SimObjectDataRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetObjectID() const { return objectID_; }
    const std::string& GetGlobalID() const { return globalID_; }
    const std::string& GetObjectName() const { return objectName_; }
    std::int32_t GetObjectType() const { return objectType_; }
    std::int32_t GetObjectSubType() const { return objectSubType_; }

private:
    std::int32_t objectID_;
    std::string globalID_;
    std::string objectName_;
    std::int32_t objectType_;
    std::int32_t objectSubType_;
};

}  // namespace resultdb
