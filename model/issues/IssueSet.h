#pragma once

// The issues of one operation (validating, reading a project, compiling,
// running a simulation) with a stack of context entries. Code that descends
// into an object, an attribute or a property path pushes an entry and pops it
// afterwards; every issue added in between is stamped with the innermost
// context, so the issue factories need not know what is being checked.
//
// No lock: one thread at a time. Parallel work gathers its issues in its own
// list under a spin lock and hands them over with AddIssues.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AttributeIssueSink.h"

class Attribute;
class Issue;
class SimObject;

class IssueSet : public AttributeIssueSink {
public:
    /// One context entry; it sets one or more of its parts. Object and
    /// object-name entries isolate: searches do not look past them. The set
    /// does not own the object or attribute; the pusher keeps them alive
    /// until it pops the entry.
    struct ContextEntry {
        bool isolating = false;
        const SimObject* object = nullptr;
        std::string objectName;
        const Attribute* attribute = nullptr;
        std::string attributePath;
    };

    IssueSet();
    /// Starts with `entry` as the outermost context.
    explicit IssueSet(ContextEntry entry);
    ~IssueSet();
    IssueSet(const IssueSet&) = delete;
    IssueSet& operator=(const IssueSet&) = delete;

    /// Stamps the issue from the context (overwriting what its factory stored
    /// under the same keys), appends it and counts it under its level.
    /// Returns the issue; a null issue is ignored and gives null.
    Issue* AddIssue(std::shared_ptr<Issue> issue);
    /// AddIssue for each element, in order.
    void AddIssues(const std::vector<std::shared_ptr<Issue>>& list);

    // What attribute sets report while reading and validating, added as
    // attribute issues.
    void ReportUnknownProperty(const std::string& xmlName) override;
    void ReportUnreadableData(const Attribute* attribute, const std::string& xmlName) override;
    void ReportMissingValue(const Attribute* attribute) override;
    void ReportInvalidValue(const Attribute* attribute) override;

    void PushObjectContext(const SimObject* object);
    void PushObjectNameContext(const std::string& name);
    void PushAttributeContext(const Attribute* attribute);
    /// attributePath = JoinAttributePath(path, displayName).
    void PushAttributePathContext(const std::string& path, const std::string& displayName);
    void PushAttributePathContext(const std::string& path);
    void PushContext(ContextEntry entry);
    /// Removes the innermost entry; nothing on an empty stack.
    void PopContext();

    const SimObject* GetContextObject() const;
    const std::string& GetContextObjectName() const;
    const Attribute* GetContextAttribute() const;
    const std::string& GetContextAttributePath() const;
    /// The translated kind name of the context object, or empty.
    std::string GetContextObjectTypeName() const;
    bool HasContextObject() const { return GetContextObject() != nullptr; }
    bool HasContextObjectName() const { return !GetContextObjectName().empty(); }
    bool HasContextAttribute() const { return GetContextAttribute() != nullptr; }
    bool HasContextAttributePath() const { return !GetContextAttributePath().empty(); }
    int GetContextDepth() const { return static_cast<int>(context.size()); }

    /// True when any issue of level 3, 4 or 5 was counted.
    bool HasErrors() const;
    /// Number of counted issues of the level (0 to 5); 0 for other levels.
    int GetCount(int level) const;
    /// Zeroes the counters; the list is kept.
    void ResetCounts();

    /// The issues in the order of adding.
    const std::vector<std::shared_ptr<Issue>>& GetIssues() const { return issues; }
    bool IsEmpty() const { return issues.empty(); }
    int GetCount() const { return static_cast<int>(issues.size()); }

    /// Pushes on construction and pops on destruction, so an early return
    /// cannot leave an entry behind.
    class ScopedContext {
    public:
        ScopedContext(IssueSet& set, ContextEntry entry);
        ~ScopedContext();
        ScopedContext(const ScopedContext&) = delete;
        ScopedContext& operator=(const ScopedContext&) = delete;

    private:
        IssueSet& set;
    };

private:
    std::vector<std::shared_ptr<Issue>> issues;
    std::deque<ContextEntry> context;
    std::array<int, 6> counts{};
};
