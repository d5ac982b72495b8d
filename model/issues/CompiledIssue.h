#pragma once

#include <string>
#include <vector>

#include "core/GlobalID.h"

/// The texts of a compiled issue: what a message builder fills and what the
/// interface shows. A plain value; copying copies every field.
class CompiledIssue {
public:
    int level = 3;
    /// First key of the record order; no builder sets it.
    int sortGroup = 0;
    qx::GlobalID subjectId;
    /// Every object identifier stored in the issue, in the issue's data order.
    std::vector<qx::GlobalID> referencedIds;
    std::string groupTitle;
    std::string title;
    std::string summary;
    std::string description;

    /// Restores the defaults except sortGroup, which is kept.
    void Clear();
    bool HasSubject() const { return subjectId != qx::GlobalID(); }
    void SetSubjectId(const qx::GlobalID& id) { subjectId = id; }
    void AddReferencedId(const qx::GlobalID& id) { referencedIds.push_back(id); }

    /// Record order: sortGroup ascending, then level descending (graver
    /// first), then title in byte order.
    friend bool operator<(const CompiledIssue& a, const CompiledIssue& b);
};
