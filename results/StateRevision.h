#pragma once

// A span of frames during which one property of one agent or object kept one
// value, stored in an R-tree table T+"RTree" with three dimensions: the key
// (K, "Dummy"K: degenerate), the frames (FirstFrame, LastFrame) and the value
// (V, "Dummy"V: degenerate); the view T shows K, FirstFrame, LastFrame, V.
// Coordinates are 32-bit floats: identifiers and frames are exact up to
// 16,777,216; other values come back rounded down.

#include <cstdint>
#include <string>

#include "results/DatabaseRevision.h"

namespace resultdb {

class StateRevision : public DatabaseRevision {
public:
    StateRevision() = default;
    StateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value);

    static void CreateStateTable(db::Connection& connection, const std::string& table, const std::string& keyColumn,
                                 const std::string& valueColumn);
    /// Copies every row of the table from the attached database `schema`.
    static bool CopyStateTable(db::Connection& connection, const std::string& table, const std::string& schema);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    virtual const std::string& GetTableName() const = 0;
    virtual const std::string& GetKeyColumnName() const = 0;
    virtual const std::string& GetValueColumnName() const = 0;

    std::int32_t GetObjectID() const { return objectId_; }
    std::int32_t GetFirstFrame() const { return firstFrame_; }
    std::int32_t GetLastFrame() const { return lastFrame_; }
    double GetStateValue() const { return stateValue_; }

private:
    std::int32_t objectId_ = -1;
    std::int32_t firstFrame_ = -1;
    std::int32_t lastFrame_ = -1;
    double stateValue_ = 0.0;
};

}  // namespace resultdb
