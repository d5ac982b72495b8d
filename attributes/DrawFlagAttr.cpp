#include "attributes/DrawFlagAttr.h"

#include "attributes/AttributeTypeIds.h"

#include <array>
#include <cstddef>

namespace {

enum Flag : std::size_t {
    GoalLine,
    Gate,
    CEDirection,
    PriorityFlow,
    StartAngle,
    ServerBegin,
    ServerEnd,
    Neighborhood,
    SeekDestination,
    SocialForces,
    SurfaceProbe,
    AvailableSpace,
    ApproachMap,
    ObstacleMap,
    BallApproachMap,
    BoxApproachMap,
    CameraLine,
    CameraKeyFrameNumbers,
    CordonDirection,
    CameraUpVectors,
    FlagCount
};

// The ids are drawn in one initialiser so they are assigned together and in
// the order above, whichever flag is asked for first and from whichever thread.
const std::array<int, FlagCount>& Ids()
{
    static const std::array<int, FlagCount> S_ids = [] {
        std::array<int, FlagCount> ids{};
        for (int& id : ids)
            id = NextAttributeTypeId();
        return ids;
    }();
    return S_ids;
}

}  // namespace

int DrawFlagAttr::DrawGoalLine() { return Ids()[GoalLine]; }
int DrawFlagAttr::DrawGate() { return Ids()[Gate]; }
int DrawFlagAttr::DrawCEDirection() { return Ids()[CEDirection]; }
int DrawFlagAttr::DrawPriorityFlow() { return Ids()[PriorityFlow]; }
int DrawFlagAttr::DrawStartAngle() { return Ids()[StartAngle]; }
int DrawFlagAttr::DrawServerBegin() { return Ids()[ServerBegin]; }
int DrawFlagAttr::DrawServerEnd() { return Ids()[ServerEnd]; }
int DrawFlagAttr::DrawNeighborhood() { return Ids()[Neighborhood]; }
int DrawFlagAttr::DrawSeekDestination() { return Ids()[SeekDestination]; }
int DrawFlagAttr::DrawSocialForces() { return Ids()[SocialForces]; }
int DrawFlagAttr::DrawSurfaceProbe() { return Ids()[SurfaceProbe]; }
int DrawFlagAttr::DrawAvailableSpace() { return Ids()[AvailableSpace]; }
int DrawFlagAttr::DrawApproachMap() { return Ids()[ApproachMap]; }
int DrawFlagAttr::DrawObstacleMap() { return Ids()[ObstacleMap]; }
int DrawFlagAttr::DrawBallApproachMap() { return Ids()[BallApproachMap]; }
int DrawFlagAttr::DrawBoxApproachMap() { return Ids()[BoxApproachMap]; }
int DrawFlagAttr::DrawCameraLine() { return Ids()[CameraLine]; }
int DrawFlagAttr::DrawCameraKeyFrameNumbers() { return Ids()[CameraKeyFrameNumbers]; }
int DrawFlagAttr::DrawCordonDirection() { return Ids()[CordonDirection]; }
int DrawFlagAttr::DrawCameraUpVectors() { return Ids()[CameraUpVectors]; }
