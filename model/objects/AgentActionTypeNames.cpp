#include "model/objects/AgentActionTypeNames.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetAgentActionTypeNameTable()
{
    // 38 and 39 come before 37 in the stored order; lookups go by value.
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(0, "ActionNone", "Do nothing");
        t.AddEntry(1, "ActionDisabledReplacement", "Disabled");
        t.AddEntry(2, "ActionIfThen", "If/Then");
        t.AddEntry(3, "ActionIfThenElse", "If/Then/Else");
        t.AddEntry(4, "ActionGroupList", "List of actions");
        t.AddEntry(5, "ActionGroupChoice", "Choose action from set");
        t.AddEntry(6, "ActionReference", "Named action");
        t.AddEntry(7, "ActionGiveTokens", "Give tokens");
        t.AddEntry(8, "ActionRemoveTokens", "Remove tokens");
        t.AddEntry(9, "ActionColorAssign", "Assign colour");
        t.AddEntry(10, "ActionColorRemove", "Reset colour");
        t.AddEntry(11, "ActionAvatarAssign", "Assign avatar");
        t.AddEntry(12, "ActionAvatarRemove", "Reset avatar");
        t.AddEntry(13, "ActionNetworkAssign", "Assign network");
        t.AddEntry(14, "ActionNetworkRemove", "Reset network");
        t.AddEntry(15, "ActionClearTasks", "Clear tasks");
        t.AddEntry(16, "ActionClearHistory", "Clear route history");
        t.AddEntry(17, "ActionAddToTally", "Add tally value");
        t.AddEntry(18, "ActionWait", "Wait indefinitely");
        t.AddEntry(19, "ActionWaitForDuration", "Wait for duration");
        t.AddEntry(20, "ActionWaitUntilTime", "Wait until time");
        t.AddEntry(21, "ActionWaitWhileTest", "Wait while test true");
        t.AddEntry(22, "ActionDoForDuration", "Do for duration");
        t.AddEntry(23, "ActionDoUntilTime", "Do until time");
        t.AddEntry(24, "ActionDoUntilTest", "Do until test fails");
        t.AddEntry(25, "ActionRepeatForDuration", "Repeat for duration");
        t.AddEntry(26, "ActionRepeatUntilTime", "Repeat until time");
        t.AddEntry(27, "ActionRepeatWhileTest", "Repeat while test true");
        t.AddEntry(28, "ActionRepeatForever", "Repeat indefinitely");
        t.AddEntry(29, "ActionRepeatForCount", "Repeat for count");
        t.AddEntry(30, "ActionSeekPortal", "Seek portal");
        t.AddEntry(31, "ActionSeekOrigin", "Seek origin");
        t.AddEntry(32, "ActionSeekProcess", "Seek process start");
        t.AddEntry(33, "ActionSeekArea", "Seek area");
        t.AddEntry(34, "ActionSeekInitialGoal", "Seek initial goal");
        t.AddEntry(35, "ActionEvacZone", "Evacuate zone");
        t.AddEntry(36, "ActionSeekZone", "Seek zone");
        t.AddEntry(38, "ActionApplyAction", "Apply action");
        t.AddEntry(39, "ActionFollowSign", "Follow sign");
        t.AddEntry(37, "ActionCirculate", "Circulate");
        t.AddEntry(40, "ActionExit", "Exit simulation");
        t.SetContext("ctxActionType");
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetActionListOrderNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(0, "GAListOrdered", "Given order");
        t.AddEntry(1, "GAListRandom", "Random order");
        t.SetContext("ctxActionListOrder");
        return t;
    }();
    return S_table;
}

std::string GetAgentActionTypeName(int actionType)
{
    return TranslateEnumName(GetAgentActionTypeNameTable(), actionType);
}

std::string GetActionListOrderName(int listOrder)
{
    return TranslateEnumName(GetActionListOrderNameTable(), listOrder);
}

bool IsTaskActionType(int actionType)
{
    return (actionType >= 18 && actionType <= 21) || (actionType >= 30 && actionType <= 40);
}

bool IsModifyActionType(int actionType)
{
    return actionType >= 7 && actionType <= 16;
}
