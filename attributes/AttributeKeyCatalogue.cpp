#include "attributes/AttributeKeyCatalogue.h"

// Keys are part of the project file format: spell them exactly, irregular
// spellings included.

const std::vector<std::string_view>& AttributeKeyCatalogue::ModelKeys()
{
    static const std::vector<std::string_view> S_keys = {
        // SimObjectAttr
        "AttrEnabled",
        "AttrVisible",
        "AttrObjectColor",
        // DrawFlagAttr
        "AttrDrawFlagGoalLine",
        "AttrDrawFlagGate",
        "AttrDrawCEDirection",
        "AttrDrawPriorityFlow",
        "AttrDrawStartAngle",
        "AttrDrawServerBegin",
        "AttrDrawServerEnd",
        "AttrDrawFlagNeighborhood",
        "AttrDrawFlagSeekDestination",
        "AttrDrawFlagSocialForces",
        "AttrDrawFlagSurfaceProbe",
        "AttrDrawFlagAvailableSpace",
        "AttrDrawApproachMap",
        "AttrDrawObstacleMap",
        "AttrDrawBallApproachMap",
        "AttrDrawBoxApproachMap",
        "AttrDrawCameraLine",
        "AttrDrawCameraKeyFrameNumbers",
        "AttrDrawCordonDirection",
        "AttrDrawCameraUpVectors",
        "AttrMapSource",
        // SettingsAttr
        "AttrSettingsFileName",
        "AttrSettingsWorkingPath",
        "AttrSettingsXSIExportVersion",
        "AttrSettingsDebugFolder",
        "AttrSettingsFrameRate",
        "AttrSettingsSimTimeRange",
        "AttrSettingsRandomSeed",
        "AttrSettingsPopulationMultiplier",
        "AttrSettingsDumpSurfaceMaps",
        "AttrSettingsDumpCostTrees",
        "AttrSettingsManipulatorAnchored",
        "AttrSettingsManipulatorAxisX",
        "AttrSettingsManipulatorAxisY",
        "AttrSettingsManipulatorAxisZ",
        "AttrSettingsDefaultBookmark",
        "AttrSettingsActionLogEnabled",
        "AttrSettingsProjectOriginEnabled",
        "AttrSettingsProjectOrigin",
        // SceneObjectAttr
        "AttrSceneObjectGeometryChangeCount",
        "AttrSceneObjectHandleChangeCount",
        "AttrSceneObjectTextureDataChangeCount",
        "AttrSceneObjectColorFunctionChangeCount",
        "AttrSceneObjectTransformGroup",
        // ReferenceGeometryAttr
        "AttrReferenceGeometryLocked",
        "AttrReferenceGeometryIfcName",
        "AttrReferenceGeometryIfcGlobalID",
        "AttrReferenceGeometryIfcType",
        "AttrReferenceGeometryIfcTypeDisplayName",
        "AttrDrawingReferenceGeometryRegionsEnabled",
        // GroupObjectAttr
        "AttrGroupObjectBaseMembersDirtyCount",
        // CollectionAttr
        "AttrCollectionBaseMembers",
        // NetworkActorAttr, NetworkMemberAttr
        "AttrNetworkActorDistanceCost",
        "AttrNetworkActorQueueCostFactor",
        "AttrNetworkZonesAsPrimaryMember",
        "AttrNetworkZonesAsSecondaryMember",
        "AttrNetworkMemberDirtyCount",
        "AttrNetworkMemberChangeCount",
        // WalkableActorAttr, SurfaceAttr
        "AttrWalkableActorLocalAgentRadius",
        "AttrWalkableActorLocalAgentRadiusEnabled",
        "AttrWalkableActorIsVirtual",
        "AttrWalkableActorIsIgnoreBarrieres",
        "AttrWalkableActorIsIgnoreNeighbors",
        "AttrWalkableActorLocalMovementStandardEnabled",
        "AttrWalkableActorLocalMovementStandard",
        "AttrWalkableActorLocalDirectionBias",
        "AttrWalkableActorLocalDirectionBiasEnabled",
        "AttrWalkableActorLocalMaxSpeedEnabled",
        "AttrWalkableActorLocalMaxSpeedFlat",
        "AttrWalkableActorLocalMaxSpeedUp",
        "AttrWalkableActorLocalMaxSpeedDown",
        "AttrSurfaceMapResolution",
        // FloorAttr
        "AttrFloorConnectedIn",
        "AttrFloorConnectedOut",
        // CEActorAttr
        "AttrCEActorPerimeters",
        "AttrCEActorBank",
        "AttrCEActorMarshalEnabled",
        "AttrCEActorFloorAlpha",
        "AttrCEActorFloorOmega",
        "AttrCEActorGoalPointFloorAlphaA",
        "AttrCEActorGoalPointFloorAlphaB",
        "AttrCEActorGoalPointFloorOmegaA",
        "AttrCEActorGoalPointFloorOmegaB",
        "AttrCEActorGateEnabled",
        "AttrCEActorGateDefaultState",
        "AttrCEActorGateCost",
        "AttrCEActorGateIgnoreOthersWhenWaiting",
        "AttrCEActorControlFlowEnabled",
        "AttrCEActorControlFlowType",
        "AttrCEActorControlFlowRate",
        "AttrCEActorControlFlowRatePerMeter",
        "AttrCEActorDirection",
        "AttrCEActorOpposingFlowCostFactor",
        "AttrCEActorPriorityEnabled",
        "AttrCEActorPriorityPrimaryYieldToSecondary",
        "AttrCEActorPrioritySecondaryClearArea",
        "AttrCEActorPriorityCommitWhenWaiting",
        "AttrCEActorPriorityDirection",
        "AttrCEActorPriorityDistance",
        "AttrCEActorPriorityCost",
        "AttrCEActorPrioritySecondsUntilOpen",
        "AttrCEActorGoalVertexIndices",
        "AttrCEActorGoalPointPositions",
        "AttrCEActorGoalLineTransposed",
        // LinkAttr
        "AttrLinkGeometryType",
        "AttrLinkWidth",
        "AttrLinkLength",
        // VerticalCEActorAttr
        "AttrVerticalCEActorRiseAngleUseCustom",
        "AttrVerticalCEActorRiseAngle",
    };
    return S_keys;
}

const std::vector<std::string_view>& AttributeKeyCatalogue::AnalysisKeys()
{
    static const std::vector<std::string_view> S_keys = {
        // query::MapQueryAttr
        "AttrQueryMapHistogramTitle",
        "AttrQueryMapHistogramXAxisLabel",
        "AttrQueryMapHistogramYAxisLabel",
        "AttrQueryMapResolution",
        "AttrQueryMapPathOpacity",
        "AttrQueryMapSurfaceActors",
        "AttrQueryMapWalkableSurfaceActors",
        "AttrQueryMapEvalCount",
        "AttrQueryMapPathDecayTime",
        "AttrQueryMapIsShowHistogramMetadata",
        "AttrQueryMapHistogramColorFunction",
        "AttrQueryMapHistogramBinStyle",
        "AttrQueryMapHistogramUnits",
    };
    return S_keys;
}
