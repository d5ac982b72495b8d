#pragma once

// Anything that can name project objects which may name it back: following
// such a chain at run time would never end, so before a run every holder is
// asked for a cycle.
//
// A reference path is a list of object indices, outermost reference first:
// the working stack of a search and, when a cycle was found, the cycle itself
// (its last entry repeats an earlier one).

#include <memory>
#include <vector>

class Issue;
class ObjectDB;

class CircularlyReferenceable {
public:
    virtual ~CircularlyReferenceable() = default;

    /// True when following the references from `path` reaches an object
    /// already on it; `path` then holds the cycle. False, with `path` as it
    /// was on entry, otherwise (and always without a database).
    virtual bool FindCircularReference(const std::shared_ptr<ObjectDB>& db, std::vector<int>& path) const = 0;

    /// Searches from an empty path; when a cycle is found, `issue` becomes
    /// the circular-reference issue (6010) naming the objects along it.
    /// `issue` is emptied first.
    bool CheckCircularReference(const std::shared_ptr<ObjectDB>& db, std::shared_ptr<Issue>& issue) const;
    /// The same without the issue.
    bool HasCircularReference(const std::shared_ptr<ObjectDB>& db) const;

protected:
    CircularlyReferenceable() = default;
    CircularlyReferenceable(const CircularlyReferenceable&) = default;
    CircularlyReferenceable& operator=(const CircularlyReferenceable&) = default;
};
