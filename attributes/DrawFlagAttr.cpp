#include "attributes/DrawFlagAttr.h"

#include "attributes/AttributeTypeIds.h"

namespace {

// The ids come from the attribute key catalogue, like every declaration's, so
// a flag's id here equals the id of the attribute declared with the same key.
int IdOf(const char* key)
{
    return AttributeTypeIdOfKey(key);
}

}  // namespace

int DrawFlagAttr::DrawGoalLine() { static const int S_id = IdOf("AttrDrawFlagGoalLine"); return S_id; }
int DrawFlagAttr::DrawGate() { static const int S_id = IdOf("AttrDrawFlagGate"); return S_id; }
int DrawFlagAttr::DrawCEDirection() { static const int S_id = IdOf("AttrDrawCEDirection"); return S_id; }
int DrawFlagAttr::DrawPriorityFlow() { static const int S_id = IdOf("AttrDrawPriorityFlow"); return S_id; }
int DrawFlagAttr::DrawStartAngle() { static const int S_id = IdOf("AttrDrawStartAngle"); return S_id; }
int DrawFlagAttr::DrawServerBegin() { static const int S_id = IdOf("AttrDrawServerBegin"); return S_id; }
int DrawFlagAttr::DrawServerEnd() { static const int S_id = IdOf("AttrDrawServerEnd"); return S_id; }
int DrawFlagAttr::DrawNeighborhood() { static const int S_id = IdOf("AttrDrawFlagNeighborhood"); return S_id; }
int DrawFlagAttr::DrawSeekDestination()
{
    static const int S_id = IdOf("AttrDrawFlagSeekDestination");
    return S_id;
}
int DrawFlagAttr::DrawSocialForces() { static const int S_id = IdOf("AttrDrawFlagSocialForces"); return S_id; }
int DrawFlagAttr::DrawSurfaceProbe() { static const int S_id = IdOf("AttrDrawFlagSurfaceProbe"); return S_id; }
int DrawFlagAttr::DrawAvailableSpace() { static const int S_id = IdOf("AttrDrawFlagAvailableSpace"); return S_id; }
int DrawFlagAttr::DrawApproachMap() { static const int S_id = IdOf("AttrDrawApproachMap"); return S_id; }
int DrawFlagAttr::DrawObstacleMap() { static const int S_id = IdOf("AttrDrawObstacleMap"); return S_id; }
int DrawFlagAttr::DrawBallApproachMap() { static const int S_id = IdOf("AttrDrawBallApproachMap"); return S_id; }
int DrawFlagAttr::DrawBoxApproachMap() { static const int S_id = IdOf("AttrDrawBoxApproachMap"); return S_id; }
int DrawFlagAttr::DrawCameraLine() { static const int S_id = IdOf("AttrDrawCameraLine"); return S_id; }
int DrawFlagAttr::DrawCameraKeyFrameNumbers()
{
    static const int S_id = IdOf("AttrDrawCameraKeyFrameNumbers");
    return S_id;
}
int DrawFlagAttr::DrawCordonDirection() { static const int S_id = IdOf("AttrDrawCordonDirection"); return S_id; }
int DrawFlagAttr::DrawCameraUpVectors() { static const int S_id = IdOf("AttrDrawCameraUpVectors"); return S_id; }
