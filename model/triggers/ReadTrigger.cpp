#include "model/triggers/ReadTrigger.h"

#include "app/Log.h"
#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/BeginTrigger.h"
#include "model/triggers/DurationTrigger.h"
#include "model/triggers/EndTrigger.h"
#include "model/triggers/FrameDelayTrigger.h"
#include "model/triggers/NeverTrigger.h"
#include "model/triggers/NotTrigger.h"
#include "model/triggers/RepeatTrigger.h"
#include "model/triggers/ScheduledTrigger.h"
#include "model/triggers/SecondsDelayAfterTrigger.h"
#include "model/triggers/SecondsDelayBeforeTrigger.h"
#include "model/triggers/StoredTrigger.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/WhileTrigger.h"

int ReadTriggerType(const xml::Group* group)
{
    if (group == nullptr)
        return Trigger::TriggerInvalid;
    const xml::Element* element = group->GetElement("TriggerType", false);
    const std::string identifier = element != nullptr ? TrimSpaces(element->GetValue()) : std::string();
    const EnumNameTable& table = GetTriggerTypeNameTable();
    return table.HasIdentifier(identifier) ? table.ValueFromIdentifier(identifier) : Trigger::TriggerInvalid;
}

namespace {

std::unique_ptr<Trigger> MakeTrigger(int type)
{
    switch (type) {
    case Trigger::TriggerInvalid: return nullptr;
    case Trigger::TriggerNever: return std::make_unique<NeverTrigger>();
    case Trigger::TriggerRepeat: return std::make_unique<RepeatTrigger>();
    case Trigger::TriggerNot: return std::make_unique<NotTrigger>();
    case Trigger::TriggerBegin: return std::make_unique<BeginTrigger>();
    case Trigger::TriggerEnd: return std::make_unique<EndTrigger>();
    case Trigger::TriggerWhile: return std::make_unique<WhileTrigger>();
    case Trigger::TriggerTimeAbsolute:
    case Trigger::TriggerTimeSimulationStart:
    case Trigger::TriggerTimeSimulationEnd:
    case Trigger::TriggerTimeEventStart:
    case Trigger::TriggerTimeRange: return std::make_unique<TimeTrigger>(static_cast<Trigger::Type>(type));
    case Trigger::TriggerDuration: return std::make_unique<DurationTrigger>();
    case Trigger::TriggerFrameDelay: return std::make_unique<FrameDelayTrigger>();
    case Trigger::TriggerSecondsDelayBefore: return std::make_unique<SecondsDelayBeforeTrigger>();
    case Trigger::TriggerSecondsDelayAfter: return std::make_unique<SecondsDelayAfterTrigger>();
    case Trigger::TriggerScheduled: return std::make_unique<ScheduledTrigger>();
    default:
        // Composites, transition counts, gate and server states, named and
        // event-active triggers and tallies: kept exactly as stored.
        return std::make_unique<StoredTrigger>(static_cast<Trigger::Type>(type));
    }
}

}  // namespace

std::unique_ptr<Trigger> ReadTrigger(const xml::Group* group)
{
    if (group == nullptr) {
        zr::GlobalLog().WriteLevel(zr::kLogError)
            << TranslateString("ctxTriggerIssue", "Unable to create trigger: incorrect input file structure")
            << std::endl;
        return nullptr;
    }
    std::unique_ptr<Trigger> trigger = MakeTrigger(ReadTriggerType(group));
    if (!trigger || !trigger->ReadXml(group))
        return nullptr;
    return trigger;
}
