#include "model/objects/CircularlyReferenceable.h"

#include "core/GlobalID.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"

bool CircularlyReferenceable::CheckCircularReference(const std::shared_ptr<ObjectDB>& db,
                                                     std::shared_ptr<Issue>& issue) const
{
    issue.reset();
    if (!db)
        return false;
    std::vector<int> path;
    if (!FindCircularReference(db, path))
        return false;
    const SimObject* first = path.empty() ? nullptr : db->GetObjectByIndex(path.front());
    if (first == nullptr)
        return false;
    std::vector<qx::GlobalID> ids;
    ids.reserve(path.size());
    for (int index : path) {
        const SimObject* object = db->GetObjectByIndex(index);
        ids.push_back(object != nullptr ? object->GetGlobalID() : qx::GlobalID::Nil());
    }
    issue = MakeCircularReferenceIssue(first, ids);
    return true;
}

bool CircularlyReferenceable::HasCircularReference(const std::shared_ptr<ObjectDB>& db) const
{
    std::shared_ptr<Issue> issue;
    return CheckCircularReference(db, issue);
}
