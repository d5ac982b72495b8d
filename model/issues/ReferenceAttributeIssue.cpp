#include "model/issues/ReferenceAttributeIssue.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/ClockText.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "model/objects/SimObject.h"

namespace {

const char* const kContext = "ctxAttributeIssue";

using IssuePtr = std::shared_ptr<ReferenceAttributeIssue>;

IssuePtr Make(int code, int level = Issue::ERROR)
{
    auto issue = std::make_shared<ReferenceAttributeIssue>(code);
    issue->SetLevel(level);
    return issue;
}

IssuePtr MakeWithList(int code, const std::vector<qx::GlobalID>& ids, int level = Issue::ERROR)
{
    auto issue = Make(code, level);
    issue->SetDataGlobalIDVector("ReferenceGlobalIDs", ids);
    return issue;
}

IssuePtr MakeWithOne(int code, const qx::GlobalID& id, int level = Issue::ERROR)
{
    return MakeWithList(code, std::vector<qx::GlobalID>{id}, level);
}

std::string Translated(const char* text)
{
    return TranslateString(kContext, text);
}

}  // namespace

ReferenceAttributeIssue::ReferenceAttributeIssue(int code) : AttributeIssue(code) {}

ReferenceAttributeIssue::ReferenceAttributeIssue(int code, const Attribute* attribute)
    : AttributeIssue(code, attribute)
{
}

ReferenceAttributeIssue::~ReferenceAttributeIssue() = default;

void ReferenceAttributeIssue::ApplyAttributeTexts(const Attribute* attribute)
{
    AttributeIssue::ApplyAttributeTexts(attribute);
    if (!attribute)
        return;
    std::string title;
    std::string description;
    switch (GetCode()) {
    case S_WrongTypeObjects:
        title = attribute->GetWrongTypeTitle();
        description = attribute->GetWrongTypeDescription();
        break;
    case S_UnusableCollections:
        title = attribute->GetEmptyCollectionsTitle();
        description = attribute->GetEmptyCollectionsDescription();
        break;
    case S_DisabledObjects:
        title = attribute->GetDisabledObjectsTitle();
        description = attribute->GetDisabledObjectsDescription();
        break;
    case S_NoUsableObjects:
        title = attribute->GetNoUsableObjectsTitle();
        description = attribute->GetNoUsableObjectsDescription();
        break;
    default:
        return;
    }
    if (!title.empty())
        SetAttributeTitle(title);
    if (!description.empty())
        SetAttributeDescription(description);
}

std::string ReferenceAttributeIssue::ListDescription(const ObjectStore& objects, const char* text) const
{
    const std::string override = GetAttributeDescription();
    const std::string label = GetAttributeLabel();
    const std::string list = FormatReferenceList(objects, "ReferenceGlobalIDs");
    // The joiner of an overriding description is not translated.
    if (override.empty())
        return FormatArgs(Translated(text), {label, list});
    return FormatArgs("%1 %2: %3", {label, override, list});
}

std::string ReferenceAttributeIssue::PlainDescription(const char* text, const std::vector<std::string>& more) const
{
    const std::string override = GetAttributeDescription();
    if (override.empty()) {
        std::vector<std::string> args{GetAttributeLabel()};
        args.insert(args.end(), more.begin(), more.end());
        return FormatArgs(Translated(text), args);
    }
    // Filled before it is joined, the override takes the further arguments
    // as it would following the label, while the label stays verbatim.
    return FormatArgs("%1 %2", {GetAttributeLabel(), FormatArgs(override, more)});
}

std::string ReferenceAttributeIssue::FormatReferenceChain(const ObjectStore& objects, const std::string& key) const
{
    const std::vector<qx::GlobalID> chain = GetData(key).GetVectorGlobalIDCopy();
    std::string text;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const bool last = i + 1 == chain.size();
        // The entry that the chain returns to opens the bracketed cycle.
        if (!last && chain[i] == chain.back())
            text += "(";
        text += GetObjectName(objects, chain[i]);
        text += last ? ")" : " -> ";
    }
    return text;
}

void ReferenceAttributeIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    const auto summary = [&](const std::string& detail) { BuildAttributeSummary(objects, detail, record); };
    const auto fixed = [&](const char* text, std::vector<std::string> more = {}) {
        more.insert(more.begin(), GetAttributeLabel());
        return FormatArgs(Translated(text), more);
    };
    const auto scheduleTime = [&](const char* key) { return FormatSecondsAsHMS(GetData(key).GetInt()); };

    switch (GetCode()) {
    case S_CircularReference: {
        std::string detail = Translated("Circular reference in %1");
        FormatArg(detail, ToLower(GetObjectTypeName(objects, GetData("TargetGlobalID").GetGlobalID())));
        summary(detail);
        record.description = fixed("%1 contains circular reference %2",
                                   {FormatReferenceChain(objects, "CircularReferencePathGlobalIDs")});
        break;
    }
    case S_UnknownObjects: {
        summary(Translated("References unknown objects"));
        std::string description = TranslateString(
            kContext, "%1 references %n objects that could not be found in the project", GetData("ReferenceCount").GetInt());
        FormatArg(description, GetAttributeLabel());
        record.description = std::move(description);
        break;
    }
    case S_WrongTypeObjects:
        summary(OverridableDetail("References objects of wrong type"));
        record.description = ListDescription(
            objects, "%1 references objects that do not match the required type. Objects: %2");
        break;
    case S_UnusableCollections:
        summary(OverridableDetail("References empty or unusable collections"));
        record.description = ListDescription(objects, "%1 references collections that are either empty or do not "
                                                      "contain usable objects. Collections: %2");
        break;
    case S_DisabledObjects:
        summary(OverridableDetail("References disabled objects"));
        record.description = ListDescription(objects, "%1 references only disabled objects: %2");
        break;
    case S_NoUsableObjects:
        summary(OverridableDetail("Does not reference usable objects"));
        record.description = PlainDescription("%1 does not reference any usable objects");
        break;
    case S_ZeroWeightEntries:
        summary(OverridableDetail("Contains entries with weights of 0"));
        record.description = ListDescription(objects, "%1 specifies a weight of 0 for objects: %2");
        break;
    case S_WeightsAffectedByDisabled:
        summary(OverridableDetail("Weights affected by disabled objects"));
        record.description = ListDescription(
            objects, "%1 will have remaining weights normalized to account for disabled objects: %2");
        break;
    case S_DisabledTest:
        summary(OverridableDetail("References disabled test"));
        record.description = PlainDescription("references a test that has been disabled.");
        break;
    case S_TimeVaryingTestNotAllowed:
        summary(Translated("Invalid test type"));
        record.description = fixed("%1 contains a test that is time varying.  Only static tests like 'Entered at' "
                                   "or 'Initial exit' may be used.");
        break;
    case S_ChanceTestNotAllowed:
        summary(Translated("Invalid test type"));
        record.description =
            fixed("%1 contains a test that is based on chance.  Random chance tests may not be used.");
        break;
    case S_DisabledAction:
        summary(OverridableDetail("References disabled action"));
        record.description = PlainDescription("%1 references an action that has been disabled and so will do nothing");
        break;
    case S_ChoiceWithDisabledAction:
        summary(OverridableDetail("Chooses from set with disabled action"));
        record.description = PlainDescription(
            "%1 chooses from a set of actions which includes a reference to a disabled action");
        break;
    case S_ZeroChanceEntries:
        summary(OverridableDetail("Entries with chance 0"));
        record.description =
            PlainDescription("contains entries that will never be chosen as they have a chance value of 0");
        break;
    case S_AllEntriesZeroChance: {
        summary(OverridableDetail("All entries have chance 0"));
        const std::string override = GetAttributeDescription();
        const std::string text = override.empty() ? Translated("'choose action from set' must contain at least one "
                                                               "entry with chance value greater than 0")
                                                  : override;
        record.description = FormatArgs("%1 %2", {GetAttributeLabel(), text});
        break;
    }
    case S_DiscontinuousRoute: {
        summary(OverridableDetail("Discontinuous route."));
        record.description =
            PlainDescription("%1 uses ordered route that does not connect between %2 and %3.",
                             {FormatReference(objects, "FromGlobalID"), FormatReference(objects, "ToGlobalID")});
        break;
    }
    case S_ActionDoesNothing:
        // About the object itself, so no attribute in the summary even when
        // the issue set stamped one.
        FillSubject(objects, record);
        record.summary = Translated("Action does nothing");
        record.description = Translated("The object specifies an action which produces no effect");
        break;
    case S_ReferencesNoEffectAction:
        summary(OverridableDetail("References an action which does nothing"));
        record.description = PlainDescription("%1 references an action that produces no effect");
        break;
    case S_DisabledTrigger:
        summary(OverridableDetail("References disabled trigger"));
        record.description = PlainDescription("references a trigger that has been disabled.");
        break;
    case S_ImpossibleTriggerCondition:
        FillSubject(objects, record);
        record.summary = Translated("Invalid condition for becoming active");
        record.description =
            Translated("The object specifies an impossible trigger condition and will never become active");
        break;
    case S_DisabledTally:
        // Raised at ERROR level for each disabled tally a counter refers to;
        // without texts it would reach the user as a blank error.
        summary(Translated("References disabled tally object"));
        record.description = ListDescription(objects, "%1 references a tally object that has been disabled: %2");
        break;
    case S_ReadOnlyTally:
        summary(OverridableDetail("References read-only tally that cannot be changed"));
        record.description =
            PlainDescription("%1 can only modify tally objects that are configured to be a cache.");
        break;
    case S_EmptySchedule:
        summary(Translated("Schedule has no data"));
        record.description = fixed("%1 has an empty schedule.");
        break;
    case S_NegativeScheduleInterval: {
        summary(Translated("Schedule has empty interval"));
        record.description = fixed("%1 has a schedule with negative duration in row %2 (%3).",
                                   {IntToString(GetData("Index").GetInt()), scheduleTime("TimeInSeconds")});
        break;
    }
    case S_OverlappingScheduleIntervals: {
        summary(Translated("Schedule has overlapping intervals"));
        record.description = fixed("%1 has a schedule with overlapping intervals at rows %2 (%3) and %4 (%5).",
                                   {IntToString(GetData("Index1").GetInt()), scheduleTime("TimeInSeconds1"),
                                    IntToString(GetData("Index2").GetInt()), scheduleTime("TimeInSeconds2")});
        break;
    }
    default:
        AttributeIssue::BuildMessage(objects, record);
        break;
    }
}

IssuePtr MakeCircularReferenceIssue(const std::vector<qx::GlobalID>& chain)
{
    auto issue = Make(ReferenceAttributeIssue::S_CircularReference);
    issue->SetDataGlobalIDVector("CircularReferencePathGlobalIDs", chain);
    return issue;
}

IssuePtr MakeCircularReferenceIssue(const SimObject* object, const std::vector<qx::GlobalID>& chain)
{
    auto issue = MakeCircularReferenceIssue(chain);
    if (object)
        issue->SetDataGlobalID("TargetGlobalID", object->GetGlobalID());
    return issue;
}

IssuePtr MakeUnknownObjectsIssue(int count)
{
    auto issue = Make(ReferenceAttributeIssue::S_UnknownObjects);
    issue->AddIntData("ReferenceCount", count);
    return issue;
}

IssuePtr MakeWrongTypeObjectsIssue(const std::vector<qx::GlobalID>& ids)
{
    return MakeWithList(ReferenceAttributeIssue::S_WrongTypeObjects, ids);
}

IssuePtr MakeUnusableCollectionsIssue(const std::vector<qx::GlobalID>& ids)
{
    return MakeWithList(ReferenceAttributeIssue::S_UnusableCollections, ids);
}

IssuePtr MakeDisabledObjectsIssue(const std::vector<qx::GlobalID>& ids)
{
    return MakeWithList(ReferenceAttributeIssue::S_DisabledObjects, ids);
}

IssuePtr MakeReferenceAttributeIssue()
{
    return Make(ReferenceAttributeIssue::S_NoUsableObjects);
}

IssuePtr MakeZeroWeightEntriesIssue(const std::vector<qx::GlobalID>& ids)
{
    return MakeWithList(ReferenceAttributeIssue::S_ZeroWeightEntries, ids);
}

IssuePtr MakeWeightsAffectedByDisabledIssue(const std::vector<qx::GlobalID>& ids)
{
    return MakeWithList(ReferenceAttributeIssue::S_WeightsAffectedByDisabled, ids, Issue::WARNING);
}

IssuePtr MakeDisabledTestIssue(const qx::GlobalID& test)
{
    return MakeWithOne(ReferenceAttributeIssue::S_DisabledTest, test);
}

IssuePtr MakeTimeVaryingTestNotAllowedIssue()
{
    return Make(ReferenceAttributeIssue::S_TimeVaryingTestNotAllowed);
}

IssuePtr MakeChanceTestNotAllowedIssue()
{
    return Make(ReferenceAttributeIssue::S_ChanceTestNotAllowed);
}

IssuePtr MakeDisabledActionIssue(const qx::GlobalID& action)
{
    return MakeWithOne(ReferenceAttributeIssue::S_DisabledAction, action, Issue::WARNING);
}

IssuePtr MakeChoiceWithDisabledActionIssue()
{
    return Make(ReferenceAttributeIssue::S_ChoiceWithDisabledAction);
}

IssuePtr MakeZeroChanceEntriesIssue()
{
    return Make(ReferenceAttributeIssue::S_ZeroChanceEntries, Issue::WARNING);
}

IssuePtr MakeAllEntriesZeroChanceIssue()
{
    return Make(ReferenceAttributeIssue::S_AllEntriesZeroChance);
}

IssuePtr MakeDiscontinuousRouteIssue(const qx::GlobalID& from, const qx::GlobalID& to)
{
    auto issue = Make(ReferenceAttributeIssue::S_DiscontinuousRoute);
    issue->SetDataGlobalID("FromGlobalID", from);
    issue->SetDataGlobalID("ToGlobalID", to);
    return issue;
}

IssuePtr MakeActionDoesNothingIssue()
{
    return Make(ReferenceAttributeIssue::S_ActionDoesNothing, Issue::WARNING);
}

IssuePtr MakeReferencesNoEffectActionIssue()
{
    return Make(ReferenceAttributeIssue::S_ReferencesNoEffectAction, Issue::WARNING);
}

IssuePtr MakeDisabledTriggerIssue(const qx::GlobalID& trigger)
{
    return MakeWithOne(ReferenceAttributeIssue::S_DisabledTrigger, trigger);
}

IssuePtr MakeImpossibleTriggerConditionIssue()
{
    return Make(ReferenceAttributeIssue::S_ImpossibleTriggerCondition);
}

IssuePtr MakeDisabledTallyIssue(const qx::GlobalID& tally)
{
    return MakeWithOne(ReferenceAttributeIssue::S_DisabledTally, tally);
}

IssuePtr MakeReadOnlyTallyIssue(const qx::GlobalID& tally)
{
    return MakeWithOne(ReferenceAttributeIssue::S_ReadOnlyTally, tally);
}

IssuePtr MakeEmptyScheduleIssue()
{
    return Make(ReferenceAttributeIssue::S_EmptySchedule);
}

IssuePtr MakeNegativeScheduleIntervalIssue(int index, int timeInSeconds)
{
    auto issue = Make(ReferenceAttributeIssue::S_NegativeScheduleInterval);
    issue->AddIntData("Index", index);
    issue->AddIntData("TimeInSeconds", timeInSeconds);
    return issue;
}

IssuePtr MakeOverlappingScheduleIntervalsIssue(int index1, int timeInSeconds1, int index2, int timeInSeconds2)
{
    auto issue = Make(ReferenceAttributeIssue::S_OverlappingScheduleIntervals);
    issue->AddIntData("Index1", index1);
    issue->AddIntData("TimeInSeconds1", timeInSeconds1);
    issue->AddIntData("Index2", index2);
    issue->AddIntData("TimeInSeconds2", timeInSeconds2);
    return issue;
}
