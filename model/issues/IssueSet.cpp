#include "model/issues/IssueSet.h"

#include "model/issues/AttributeIssue.h"
#include "model/issues/Issue.h"
#include "model/objects/SimObject.h"

namespace {

const std::string& SharedEmptyText()
{
    static const std::string S_empty;
    return S_empty;
}

// Walks from the innermost entry outwards; an entry that lacks the wanted part
// but isolates ends the search, so the context of an outer object never
// reaches the issues of an inner one.
template <typename Has>
const IssueSet::ContextEntry* FindEntry(const std::deque<IssueSet::ContextEntry>& context, Has has)
{
    for (auto it = context.rbegin(); it != context.rend(); ++it) {
        if (has(*it))
            return &*it;
        if (it->isolating)
            return nullptr;
    }
    return nullptr;
}

}  // namespace

IssueSet::IssueSet() = default;

IssueSet::IssueSet(ContextEntry entry)
{
    PushContext(std::move(entry));
}

IssueSet::~IssueSet() = default;

Issue* IssueSet::AddIssue(std::shared_ptr<Issue> issue)
{
    if (!issue)
        return nullptr;
    if (!context.empty()) {
        if (const SimObject* object = GetContextObject())
            issue->SetSubject(object->GetGlobalId());
        if (const std::string& name = GetContextObjectName(); !name.empty())
            issue->SetSubjectText(name);
        if (const Attribute* attribute = GetContextAttribute())
            issue->SetAttribute(attribute);
        if (const std::string& path = GetContextAttributePath(); !path.empty())
            issue->SetAttributePath(path);
    }
    // Levels outside the six counters are not counted rather than written
    // out of bounds; no factory makes one.
    const int level = issue->GetLevel();
    if (level >= 0 && level < static_cast<int>(counts.size()))
        ++counts[level];
    Issue* plain = issue.get();
    issues.push_back(std::move(issue));
    return plain;
}

void IssueSet::AddIssues(const std::vector<std::shared_ptr<Issue>>& list)
{
    for (const auto& issue : list)
        AddIssue(issue);
}

void IssueSet::PushObjectContext(const SimObject* object)
{
    ContextEntry entry;
    entry.isolating = true;
    entry.object = object;
    PushContext(std::move(entry));
}

void IssueSet::PushObjectNameContext(const std::string& name)
{
    ContextEntry entry;
    entry.isolating = true;
    entry.objectName = name;
    PushContext(std::move(entry));
}

void IssueSet::PushAttributeContext(const Attribute* attribute)
{
    ContextEntry entry;
    entry.attribute = attribute;
    PushContext(std::move(entry));
}

void IssueSet::PushAttributePathContext(const std::string& path, const std::string& displayName)
{
    PushAttributePathContext(JoinAttributePath(path, displayName));
}

void IssueSet::PushAttributePathContext(const std::string& path)
{
    ContextEntry entry;
    entry.attributePath = path;
    PushContext(std::move(entry));
}

void IssueSet::PushContext(ContextEntry entry)
{
    context.push_back(std::move(entry));
}

void IssueSet::PopContext()
{
    if (!context.empty())
        context.pop_back();
}

const SimObject* IssueSet::GetContextObject() const
{
    const ContextEntry* entry = FindEntry(context, [](const ContextEntry& e) { return e.object != nullptr; });
    return entry ? entry->object : nullptr;
}

const std::string& IssueSet::GetContextObjectName() const
{
    const ContextEntry* entry = FindEntry(context, [](const ContextEntry& e) { return !e.objectName.empty(); });
    return entry ? entry->objectName : SharedEmptyText();
}

const Attribute* IssueSet::GetContextAttribute() const
{
    const ContextEntry* entry = FindEntry(context, [](const ContextEntry& e) { return e.attribute != nullptr; });
    return entry ? entry->attribute : nullptr;
}

const std::string& IssueSet::GetContextAttributePath() const
{
    const ContextEntry* entry =
        FindEntry(context, [](const ContextEntry& e) { return !e.attributePath.empty(); });
    return entry ? entry->attributePath : SharedEmptyText();
}

std::string IssueSet::GetContextObjectTypeName() const
{
    const SimObject* object = GetContextObject();
    return object ? object->GetTypeDisplayName() : std::string();
}

bool IssueSet::HasErrors() const
{
    return counts[3] > 0 || counts[4] > 0 || counts[5] > 0;
}

int IssueSet::GetCount(int level) const
{
    return level >= 0 && level < static_cast<int>(counts.size()) ? counts[level] : 0;
}

void IssueSet::ResetCounts()
{
    counts.fill(0);
}

IssueSet::ScopedContext::ScopedContext(IssueSet& set, ContextEntry entry) : set(set)
{
    set.PushContext(std::move(entry));
}

IssueSet::ScopedContext::~ScopedContext()
{
    set.PopContext();
}

void IssueSet::ReportUnknownProperty(const std::string& xmlName)
{
    AddIssue(MakeUnknownPropertyIssue(xmlName));
}

void IssueSet::ReportUnreadableData(const Attribute* attribute, const std::string& xmlName)
{
    AddIssue(MakeUnreadableDataIssue(attribute, xmlName));
}

void IssueSet::ReportMissingValue(const Attribute* attribute)
{
    AddIssue(MakeMissingValueIssue(attribute));
}

void IssueSet::ReportInvalidValue(const Attribute* attribute)
{
    AddIssue(MakeInvalidValueIssue(attribute));
}
