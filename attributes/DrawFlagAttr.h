#pragma once

// Draw flags: the optional drawing layers of actors and agents. Each flag is an
// attribute declaration whose id comes from the attribute key catalogue
// (AttributeTypeIds.h), so a flag's id is a process-local number: compare ids
// within one run, never persist them.

/// Type ids of the draw-flag attributes.
///
/// Every attribute id, these included, is assigned together in catalogue order
/// the first time any id is asked for (thread-safe); later calls return the
/// same ids.
class DrawFlagAttr {
public:
    DrawFlagAttr() = delete;

    static int DrawGoalLine();
    static int DrawGate();
    static int DrawCEDirection();
    static int DrawPriorityFlow();
    static int DrawStartAngle();
    static int DrawServerBegin();
    static int DrawServerEnd();
    static int DrawNeighborhood();
    static int DrawSeekDestination();
    static int DrawSocialForces();
    static int DrawSurfaceProbe();
    static int DrawAvailableSpace();
    static int DrawApproachMap();
    static int DrawObstacleMap();
    static int DrawBallApproachMap();
    static int DrawBoxApproachMap();
    static int DrawCameraLine();
    static int DrawCameraKeyFrameNumbers();
    static int DrawCordonDirection();
    static int DrawCameraUpVectors();
};
