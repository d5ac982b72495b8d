#include "geometry/SocialCostActivities.h"

const EnumNameTable& GetSocialCostActivityTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.SetContext("ctxSocialCostActivity");
        // Listed in the order users see them: server, waiting and walking
        // activities first, the elevator last.
        t.AddEntry(SocialWaitServerQueue, "SocialWaitServerQueue", "Server Queue");
        t.AddEntry(SocialWaitServerProcess, "SocialWaitServerProcess", "Server Process");
        t.AddEntry(SocialWaitTask, "SocialWaitTask", "Wait");
        t.AddEntry(SocialWalkFloat, "SocialWalkFloat", "Walk");
        t.AddEntry(SocialWalkStairsUp, "SocialWalkStairsUp", "Stair Up");
        t.AddEntry(SocialWalkStairsDown, "SocialWalkStairsDown", "Stair Down");
        t.AddEntry(SocialRideEscalator, "SocialRideEscalator", "Escalator");
        t.AddEntry(SocialCustom, "SocialCustom", "Custom");
        t.AddEntry(SocialRideElevator, "SocialRideElevator", "Elevator");
        return t;
    }();
    return table;
}

std::string GetSocialCostActivityName(int32_t activity)
{
    return TranslateEnumName(GetSocialCostActivityTable(), activity);
}

const SocialCostValues& GetDefaultSocialCostWeights()
{
    static const SocialCostValues weights{2.0, 4.0, 2.5, 1.5, 2.0, 3.4, 2.5, 2.5, 4.0};
    return weights;
}
