#include "model/scene/ActorTypeNames.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetActorTypeNameTable()
{
    // Listing order, not value order: listings walk the table as built.
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(0, "UnclassifiedActor", "Unclassified");
        t.AddEntry(1, "WorldActor", "World");
        t.AddEntry(2, "FloorActor", "Floor");
        t.AddEntry(3, "PortalActor", "Portal");
        t.AddEntry(8, "BarrierActor", "Barrier");
        t.AddEntry(4, "LinkActor", "Link");
        t.AddEntry(5, "RampActor", "Ramp");
        t.AddEntry(6, "StairActor", "Stair");
        t.AddEntry(7, "EscalatorActor", "Escalator");
        t.AddEntry(10, "SignActor", "Sign");
        t.AddEntry(11, "WaitZoneActor", "Wait Zone");
        t.AddEntry(9, "VisOnlyActor", "Visual");
        t.AddEntry(24, "ElevatorActor", "Elevator");
        t.AddEntry(12, "AgentAvatar", "Agent Avatar");
        t.AddEntry(13, "ICEBvrPlayback", "Simulation Playback");
        t.AddEntry(15, "ICECordonLine", "Cordon Line");
        t.AddEntry(16, "ICECountCube", "Count Cube");
        t.AddEntry(14, "ICELOS", "LOS Map");
        t.AddEntry(17, "ICETime", "Utilisation Map");
        t.AddEntry(18, "ICEEvac", "Evacuation Map");
        t.AddEntry(19, "PathActor", "Path");
        t.AddEntry(20, "ServerActor", "Server");
        t.AddEntry(25, "WaitSpaceActor", "Wait Space");
        t.AddEntry(21, "ICEVision", "Vision Map");
        t.AddEntry(22, "CordonActor", "Cordon");
        t.AddEntry(23, "RegionActor", "Volume");
        t.AddEntry(26, "BillboardActor", "Billboard");
        t.SetContext("ctxDefault");
        return t;
    }();
    return S_table;
}

std::string GetActorTypeDisplayName(int actorType)
{
    return TranslateEnumName(GetActorTypeNameTable(), actorType);
}

void GetActorTypeNames(int actorType, std::string& identifier, std::string& displayName)
{
    identifier = GetActorTypeNameTable().IdentifierFromValue(actorType);
    displayName = GetActorTypeDisplayName(actorType);
}
