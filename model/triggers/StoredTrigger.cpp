#include "model/triggers/StoredTrigger.h"

#include "attributes/StoredXmlContent.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"

StoredTrigger::StoredTrigger(Type type) : type_(type), stored_(std::make_unique<xml::Group>("Trigger")) {}

StoredTrigger::StoredTrigger(const StoredTrigger& other)
    : Trigger(other), type_(other.type_), stored_(other.stored_->Clone())
{
}

StoredTrigger::~StoredTrigger() = default;

std::unique_ptr<Trigger> StoredTrigger::Clone() const
{
    return std::make_unique<StoredTrigger>(*this);
}

bool StoredTrigger::Equals(const Trigger& other) const
{
    const auto* stored = dynamic_cast<const StoredTrigger*>(&other);
    return stored != nullptr && Trigger::Equals(other) && SameXmlContent(*stored_, *stored->stored_);
}

bool StoredTrigger::ReadXml(const xml::Group* group)
{
    if (!Trigger::ReadXml(group))
        return false;
    auto copy = std::make_unique<xml::Group>("Trigger");
    CopyXmlContent(*group, *copy);
    stored_ = std::move(copy);
    return true;
}

bool StoredTrigger::WriteXml(xml::Group* group) const
{
    if (group == nullptr)
        return false;
    // The base's elements first, so a trigger made in code writes its kind;
    // the stored copy then restores every element exactly as read.
    Trigger::WriteXml(group);
    CopyXmlContent(*stored_, *group);
    return true;
}

bool StoredTrigger::FindReferenceCycle(const TimeReferenceEventLookup& /*db*/, std::vector<int>& /*path*/) const
{
    return false;
}

namespace {

[[noreturn]] void RefuseToRun(const StoredTrigger& trigger)
{
    std::string message = TranslateString("ctxTriggerIssue", "Triggers of the kind %1 are not available in this build.");
    throw zr::Exception(FormatArg(message, trigger.GetTypeText()));
}

}  // namespace

bool StoredTrigger::Initialize(const TimeReferenceEventLookup* /*db*/, const Settings* /*settings*/)
{
    RefuseToRun(*this);
}

void StoredTrigger::Update(const Clock& /*clock*/)
{
    RefuseToRun(*this);
}

TimeRangeSet StoredTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* /*db*/,
                                                         const TimeRange& /*range*/) const
{
    return TimeRangeSet();
}

TimeRangeSet StoredTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* /*db*/,
                                                       const TimeRange& /*range*/) const
{
    return TimeRangeSet::S_Unbounded();
}

TimeRangeSet StoredTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* /*db*/,
                                                 const TimeRange& /*range*/) const
{
    return TimeRangeSet::S_Unbounded();
}
