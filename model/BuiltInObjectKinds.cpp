#include "model/scene/BuiltInObjectKinds.h"

#include "model/actors/FloorActor.h"
#include "model/actors/PortalActor.h"
#include "model/actors/LinkActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/events/CirculateEvent.h"
#include "model/events/JourneyEvent.h"
#include "model/objects/SimObjectType.h"
#include "model/scene/Collection.h"
#include "model/scene/DrawingReferenceGeometry.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "model/scene/GroupKindNames.h"
#include "model/scene/IfcReferenceGeometry.h"
#include "model/scene/PdfImageLayerReferenceGeometry.h"
#include "model/scene/ReferenceGeometryTypeNames.h"
#include "model/setup/Network.h"
#include "model/setup/Profile.h"
#include "model/setup/SimulationRun.h"

const std::vector<ObjectKind>& BuiltInObjectKinds()
{
    static const std::vector<ObjectKind> S_kinds = {
        // Reference geometry (kind 18). The factory makes generic reference
        // geometry for every sub-kind it does not know.
        {SimObjectReferenceGeometry, ReferenceGeometryGeneric,
         []() -> SimObject* { return new GenericReferenceGeometry(); }, nullptr},
        {SimObjectReferenceGeometry, ReferenceGeometryDrawing,
         []() -> SimObject* { return new DrawingReferenceGeometry(); }, nullptr},
        {SimObjectReferenceGeometry, ReferenceGeometryIfc, []() -> SimObject* { return new IfcReferenceGeometry(); },
         nullptr},
        {SimObjectReferenceGeometry, ReferenceGeometryPdfImageLayer,
         []() -> SimObject* { return new PdfImageLayerReferenceGeometry(); }, nullptr},
        // Actors (kind 0).
        {SimObjectActor, qx::ActorEnums::FloorActor, []() -> SimObject* { return new FloorActor(); }, nullptr},
        {SimObjectActor, qx::ActorEnums::PortalActor, []() -> SimObject* { return new PortalActor(); }, nullptr},
        {SimObjectActor, qx::ActorEnums::LinkActor, []() -> SimObject* { return new LinkActor(); }, nullptr},
        {SimObjectActor, qx::ActorEnums::RampActor, []() -> SimObject* { return new RampActor(); }, nullptr},
        {SimObjectActor, qx::ActorEnums::StairActor, []() -> SimObject* { return new StairActor(); }, nullptr},
        // Groups (kind 14).
        {SimObjectGroup, GroupKindCollection, []() -> SimObject* { return new Collection(); }, nullptr},
        // Set-up objects.
        {SimObjectProfile, ObjectKind::S_anySubType, []() -> SimObject* { return new Profile(); }, nullptr},
        {SimObjectSimulationRun, ObjectKind::S_anySubType, []() -> SimObject* { return new SimulationRun(); },
         nullptr},
        {SimObjectNetwork, ObjectKind::S_anySubType, []() -> SimObject* { return new Network(); }, nullptr},
        // Events (kind 2).
        {SimObjectEvent, JourneyEvent::EventJourney, []() -> SimObject* { return new JourneyEvent(); }, nullptr},
        {SimObjectEvent, JourneyEvent::EventCirculate, []() -> SimObject* { return new CirculateEvent(); },
         nullptr},
    };
    return S_kinds;
}

bool IsPlannedObjectKind(int typeId, int subTypeId)
{
    // Remove a kind from here when its row joins BuiltInObjectKinds.
    switch (typeId) {
        case SimObjectActor:
            switch (subTypeId) {
                case 7: case 8: case 9:
                case 12: case 19: case 20: case 22: case 23: case 24: case 25: case 26:
                    return true;
                default:
                    return false;
            }
        case SimObjectEvent:
            return subTypeId >= 1 && subTypeId <= 13 && subTypeId != JourneyEvent::EventGeneric &&
                   subTypeId != JourneyEvent::EventJourney && subTypeId != JourneyEvent::EventCirculate;
        case SimObjectGroup:
            return subTypeId >= 0 && subTypeId <= 5 && subTypeId != GroupKindCollection;
        case SimObjectQuery:
            return subTypeId >= 1 && subTypeId <= 51;
        case SimObjectToken:
        case SimObjectTally:
        case SimObjectAgentAction:
        case SimObjectAgentTest:
        case SimObjectCamera:
        case SimObjectBookmark:
        case SimObjectDispatch:
        case SimObjectNamedAgentFilter:
        case SimObjectNamedTrip:
        case SimObjectTrigger:
        case SimObjectScript:
            return true;
        default:
            return false;
    }
}
