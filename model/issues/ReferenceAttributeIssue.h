#pragma once

// Issues about attributes that refer to other project objects, codes 6010 to
// 6034: circular, unknown, wrongly typed or disabled references, weights and
// chances of zero, tests and actions that are not allowed or do nothing,
// discontinuous routes, impossible trigger conditions and bad schedules.
// Codes this builder does not know go to AttributeIssue's. Texts are
// translated in "ctxAttributeIssue"; an attribute declaration may replace the
// title and description of 6012 to 6015 through ApplyAttributeTexts.

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "model/issues/AttributeIssue.h"

class SimObject;

class ReferenceAttributeIssue : public AttributeIssue {
public:
    static constexpr int S_CircularReference = 6010;
    static constexpr int S_UnknownObjects = 6011;
    static constexpr int S_WrongTypeObjects = 6012;
    static constexpr int S_UnusableCollections = 6013;
    static constexpr int S_DisabledObjects = 6014;
    static constexpr int S_NoUsableObjects = 6015;
    static constexpr int S_ZeroWeightEntries = 6016;
    static constexpr int S_WeightsAffectedByDisabled = 6017;
    static constexpr int S_DisabledTest = 6018;
    static constexpr int S_TimeVaryingTestNotAllowed = 6019;
    static constexpr int S_ChanceTestNotAllowed = 6020;
    static constexpr int S_DisabledAction = 6021;
    static constexpr int S_ChoiceWithDisabledAction = 6022;
    static constexpr int S_ZeroChanceEntries = 6023;
    static constexpr int S_AllEntriesZeroChance = 6024;
    static constexpr int S_DiscontinuousRoute = 6025;
    static constexpr int S_ActionDoesNothing = 6026;
    static constexpr int S_ReferencesNoEffectAction = 6027;
    static constexpr int S_DisabledTrigger = 6028;
    static constexpr int S_ImpossibleTriggerCondition = 6029;
    static constexpr int S_DisabledTally = 6030;
    static constexpr int S_ReadOnlyTally = 6031;
    static constexpr int S_EmptySchedule = 6032;
    static constexpr int S_NegativeScheduleInterval = 6033;
    static constexpr int S_OverlappingScheduleIntervals = 6034;

    /// Level ERROR.
    explicit ReferenceAttributeIssue(int code);
    /// Also stores the attribute's key and display name.
    ReferenceAttributeIssue(int code, const Attribute* attribute);
    ~ReferenceAttributeIssue() override;

    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;
    /// The base's copy, then for 6012 to 6015 the attribute's own title and
    /// description into "AttributeTitle" and "AttributeDescription", each only
    /// when not empty.
    void ApplyAttributeTexts(const Attribute* attribute) override;

    /// The names along a reference chain joined by " -> ", the repeated part
    /// of a cycle in brackets: A, B, C, B gives "A -> (B -> C -> B)".
    std::string FormatReferenceChain(const ObjectStore& objects, const std::string& key) const;

private:
    std::string ListDescription(const ObjectStore& objects, const char* text) const;
    /// `more` fills the placeholders after %1 (the label); with an overriding
    /// description, that description's own placeholders.
    std::string PlainDescription(const char* text, const std::vector<std::string>& more = {}) const;
};

/// 6010 with the chain of references only.
std::shared_ptr<ReferenceAttributeIssue> MakeCircularReferenceIssue(const std::vector<qx::GlobalID>& chain);
/// 6010; "TargetGlobalID" = the object's identifier when an object is given.
std::shared_ptr<ReferenceAttributeIssue> MakeCircularReferenceIssue(const SimObject* object,
                                                                    const std::vector<qx::GlobalID>& chain);
/// 6011: `count` referenced identifiers name no object.
std::shared_ptr<ReferenceAttributeIssue> MakeUnknownObjectsIssue(int count);
std::shared_ptr<ReferenceAttributeIssue> MakeWrongTypeObjectsIssue(const std::vector<qx::GlobalID>& ids);
/// Level ERROR; the reference check lowers it to WARNING when usable objects
/// are referenced too.
std::shared_ptr<ReferenceAttributeIssue> MakeUnusableCollectionsIssue(const std::vector<qx::GlobalID>& ids);
std::shared_ptr<ReferenceAttributeIssue> MakeDisabledObjectsIssue(const std::vector<qx::GlobalID>& ids);
/// 6015: nothing usable is referenced.
std::shared_ptr<ReferenceAttributeIssue> MakeReferenceAttributeIssue();
std::shared_ptr<ReferenceAttributeIssue> MakeZeroWeightEntriesIssue(const std::vector<qx::GlobalID>& ids);
/// WARNING.
std::shared_ptr<ReferenceAttributeIssue> MakeWeightsAffectedByDisabledIssue(const std::vector<qx::GlobalID>& ids);
std::shared_ptr<ReferenceAttributeIssue> MakeDisabledTestIssue(const qx::GlobalID& test);
std::shared_ptr<ReferenceAttributeIssue> MakeTimeVaryingTestNotAllowedIssue();
std::shared_ptr<ReferenceAttributeIssue> MakeChanceTestNotAllowedIssue();
/// WARNING.
std::shared_ptr<ReferenceAttributeIssue> MakeDisabledActionIssue(const qx::GlobalID& action);
std::shared_ptr<ReferenceAttributeIssue> MakeChoiceWithDisabledActionIssue();
/// WARNING.
std::shared_ptr<ReferenceAttributeIssue> MakeZeroChanceEntriesIssue();
std::shared_ptr<ReferenceAttributeIssue> MakeAllEntriesZeroChanceIssue();
/// `from` and `to` in route order.
std::shared_ptr<ReferenceAttributeIssue> MakeDiscontinuousRouteIssue(const qx::GlobalID& from, const qx::GlobalID& to);
/// WARNING.
std::shared_ptr<ReferenceAttributeIssue> MakeActionDoesNothingIssue();
/// WARNING.
std::shared_ptr<ReferenceAttributeIssue> MakeReferencesNoEffectActionIssue();
std::shared_ptr<ReferenceAttributeIssue> MakeDisabledTriggerIssue(const qx::GlobalID& trigger);
std::shared_ptr<ReferenceAttributeIssue> MakeImpossibleTriggerConditionIssue();
std::shared_ptr<ReferenceAttributeIssue> MakeDisabledTallyIssue(const qx::GlobalID& tally);
std::shared_ptr<ReferenceAttributeIssue> MakeReadOnlyTallyIssue(const qx::GlobalID& tally);
std::shared_ptr<ReferenceAttributeIssue> MakeEmptyScheduleIssue();
/// Row index and its time in seconds.
std::shared_ptr<ReferenceAttributeIssue> MakeNegativeScheduleIntervalIssue(int index, int timeInSeconds);
/// First row and its time, then second row and its time.
std::shared_ptr<ReferenceAttributeIssue> MakeOverlappingScheduleIntervalsIssue(int index1, int timeInSeconds1,
                                                                               int index2, int timeInSeconds2);
