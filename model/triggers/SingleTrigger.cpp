#include "model/triggers/SingleTrigger.h"

#include "core/xml/Group.h"
#include "core/xml/Node.h"
#include "model/triggers/NeverTrigger.h"
#include "model/triggers/ReadTrigger.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string WithLeadingDot(const std::string& label)
{
    if (label.empty() || label.front() == '.')
        return label;
    return "." + label;
}

}  // namespace

unsigned AsInstantFlags(unsigned flags)
{
    return (flags & ~static_cast<unsigned>(Trigger::FiringInterval)) | Trigger::FiringInstant;
}

unsigned AsIntervalFlags(unsigned flags)
{
    return (flags & ~static_cast<unsigned>(Trigger::FiringInstant)) | Trigger::FiringInterval;
}

SingleTrigger::SingleTrigger(const std::string& label)
    : target_(std::make_shared<NeverTrigger>()), label_(WithLeadingDot(label))
{
    RenameTarget();
}

SingleTrigger::SingleTrigger(const std::shared_ptr<Trigger>& target, const std::string& label)
    : target_(target ? std::shared_ptr<Trigger>(target->Clone()) : std::make_shared<NeverTrigger>()),
      label_(WithLeadingDot(label))
{
    RenameTarget();
}

SingleTrigger::SingleTrigger(const Trigger& target, const std::string& label)
    : target_(target.Clone()), label_(WithLeadingDot(label))
{
    RenameTarget();
}

SingleTrigger::SingleTrigger(const SingleTrigger& other)
    : Trigger(other), target_(other.target_->Clone()), label_(other.label_)
{
}

SingleTrigger::~SingleTrigger() = default;

bool SingleTrigger::FindReferenceCycle(const TimeReferenceEventLookup& db, std::vector<int>& path) const
{
    return target_->FindReferenceCycle(db, path);
}

bool SingleTrigger::Validate(const TimeReferenceEventLookup* db, IssueSet* issues) const
{
    return target_->Validate(db, issues);
}

bool SingleTrigger::Equals(const Trigger& other) const
{
    if (!Trigger::Equals(other))
        return false;
    const auto* single = dynamic_cast<const SingleTrigger*>(&other);
    return single != nullptr && target_->Equals(*single->target_);
}

unsigned SingleTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return target_->GetFiringFlags(db);
}

unsigned SingleTrigger::GetFiringFlags() const
{
    return target_->GetFiringFlags();
}

bool SingleTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    Trigger::Initialize(db, settings);
    return target_->Initialize(db, settings);
}

bool SingleTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    Trigger::Uninitialize();
    return target_->Uninitialize();
}

bool SingleTrigger::GetEarliestGuaranteedFiringTime(const TimeReferenceEventLookup* db, const TimeRange& range,
                                                    int32_t& time) const
{
    return target_->GetEarliestGuaranteedFiringTime(db, range, time);
}

TimeRangeSet SingleTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                         const TimeRange& range) const
{
    return target_->GetGuaranteedFiringTimeRange(db, range);
}

TimeRangeSet SingleTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                       const TimeRange& range) const
{
    return target_->GetPossibleFiringTimeRange(db, range);
}

TimeRangeSet SingleTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const
{
    return target_->GetTrackingTimeRange(db, range);
}

void SingleTrigger::SetName(const std::string& name)
{
    Trigger::SetName(name);
    RenameTarget();
}

bool SingleTrigger::ReadXml(const xml::Group* group)
{
    if (!Trigger::ReadXml(group))
        return false;
    const xml::Node* node = group->FindNode("TargetTrigger", false);
    std::unique_ptr<Trigger> target = ReadTrigger(node != nullptr ? node->AsGroup() : nullptr);
    if (target)
        target_ = std::move(target);
    else
        target_ = std::make_shared<NeverTrigger>();
    RenameTarget();
    return true;
}

bool SingleTrigger::WriteXml(xml::Group* group) const
{
    if (!Trigger::WriteXml(group))
        return false;
    target_->WriteXml(group->AddGroup("TargetTrigger"));
    return true;
}

void SingleTrigger::CollectReferences(std::vector<qx::GlobalID>& ids) const
{
    target_->CollectReferences(ids);
}

bool SingleTrigger::RemoveReference(const qx::GlobalID& id)
{
    return target_->RemoveReference(id);
}

void SingleTrigger::Update(const Clock& clock)
{
    UpdateTarget(clock);
}

bool SingleTrigger::UpdateTarget(const Clock& clock)
{
    if (IsUpToDate(clock))
        return false;
    Trigger::Update(clock);
    if (!target_->IsUpToDate(clock))
        target_->Update(clock);
    return true;
}

void SingleTrigger::SetTargetTrigger(const Trigger* target)
{
    target_ = target != nullptr ? std::shared_ptr<Trigger>(target->Clone()) : std::make_shared<NeverTrigger>();
    RenameTarget();
}

void SingleTrigger::SetTargetTrigger(const std::shared_ptr<Trigger>& target)
{
    SetTargetTrigger(target.get());
}

void SingleTrigger::RenameTarget()
{
    target_->SetName(GetName() + label_);
}

TimeRangeSet SingleTrigger::DelayedGuaranteedRange(const TimeReferenceEventLookup* db, const TimeRange& range,
                                                   int seconds) const
{
    const TimeRangeSet target = SingleTrigger::GetGuaranteedFiringTimeRange(db, range);
    return AllRangesValid(target) ? Shifted(target, seconds) : target;
}

TimeRangeSet SingleTrigger::DelayedPossibleRange(const TimeReferenceEventLookup* db, const TimeRange& range,
                                                 int seconds) const
{
    const TimeRangeSet target = SingleTrigger::GetPossibleFiringTimeRange(db, range);
    return AllRangesValid(target) ? Shifted(target, seconds) : target;
}
