#include "results/ResultNames.h"

namespace resultdb::names {

const std::string QXProperties = "QXProperties";
const std::string ObjectDB = "ObjectDB";
const std::string Frames = "Frames";
const std::string ElevatorFrames = "ElevatorFrames";
const std::string ActionLogs = "ActionLogs";
const std::string AgentBoxes = "AgentBoxes";
const std::string AgentEndpoints = "AgentEndpoints";
const std::string AgentInfo = "AgentInfo";
const std::string AgentLifetimes = "AgentLifetimes";
const std::string Performance = "Performance";
const std::string Population = "Population";
const std::string TimetableAgents = "TimetableAgents";
const std::string VehicleEvents = "VehicleEvents";
const std::string DebugData = "DebugData";
const std::string ActivityStates = "ActivityStates";
const std::string CurrentFloorStates = "CurrentFloorStates";
const std::string CurrentNetworkStates = "CurrentNetworkStates";
const std::string TargetActorStates = "TargetActorStates";
const std::string TokenPossessions = "TokenPossessions";
const std::string WaypointTimes = "WaypointTimes";
const std::string ElevatorStops = "ElevatorStops";
const std::string EventStates = "EventStates";
const std::string BallGateStates = "BallGateStates";
const std::string BoxGateStates = "BoxGateStates";
const std::string TallyValues = "TallyValues";
const std::string RTree = "RTree";
const std::string Dummy = "Dummy";
const std::string UniqueID = "UniqueID";
const std::string Key = "Key";
const std::string Value = "Value";
const std::string FrameNumber = "FrameNumber";
const std::string FrameSizeInBytes = "FrameSizeInBytes";
const std::string FrameBlob = "FrameBlob";
const std::string ElevatorFrameBlob = "ElevatorFrameBlob";
const std::string AgentID = "AgentID";
const std::string ObjectID = "ObjectID";
const std::string GlobalID = "GlobalID";
const std::string ObjectName = "ObjectName";
const std::string ObjectType = "ObjectType";
const std::string ObjectSubType = "ObjectSubType";
const std::string FirstFrame = "FirstFrame";
const std::string LastFrame = "LastFrame";
const std::string ApplicationIndex = "ApplicationIndex";
const std::string SourceID = "SourceID";
const std::string SourceType = "SourceType";
const std::string CreationNotes = "CreationNotes";
const std::string MinX = "MinX";
const std::string MaxX = "MaxX";
const std::string MinY = "MinY";
const std::string MaxY = "MaxY";
const std::string MinZ = "MinZ";
const std::string MaxZ = "MaxZ";
const std::string StartActorID = "StartActorID";
const std::string EndActorID = "EndActorID";
const std::string ProfileID = "ProfileID";
const std::string CreatorID = "CreatorID";
const std::string DesiredSpeed = "DesiredSpeed";
const std::string Height = "Height";
const std::string DistanceTraveled = "DistanceTraveled";
const std::string EndState = "EndState";
const std::string ComponentID = "ComponentID";
const std::string Duration = "Duration";
const std::string OperationCount = "OperationCount";
const std::string IsThreaded = "IsThreaded";
const std::string PopulationCount = "PopulationCount";
const std::string AverageDensity = "AverageDensity";
const std::string FromReferenceEventTokenID = "FromReferenceEventTokenID";
const std::string ToReferenceEventTokenID = "ToReferenceEventTokenID";
const std::string AvailableCapacity = "AvailableCapacity";
const std::string Data = "Data";
const std::string ActivityState = "ActivityState";
const std::string CurrentFloor = "CurrentFloor";
const std::string CurrentNetwork = "CurrentNetwork";
const std::string TargetActorID = "TargetActorID";
const std::string TokenID = "TokenID";
const std::string ElevatorStop = "ElevatorStop";
const std::string EventState = "EventState";
const std::string GateState = "GateState";
const std::string StateValue = "StateValue";
namespace keys {
const std::string Timestamp = "Timestamp";
const std::string DatabaseVersion = "DatabaseVersion";
const std::string DatabaseVersionMinor = "DatabaseVersionMinor";
const std::string DatabaseBranch = "DatabaseBranch";
const std::string ProjectFileName = "ProjectFileName";
const std::string ProjectWorkingPath = "ProjectWorkingPath";
const std::string RandomSeed = "RandomSeed";
const std::string FrameLength = "FrameLength";
const std::string SimulationStartTime = "SimulationStartTime";
const std::string SimulationEndTime = "SimulationEndTime";
const std::string ProjectData = "ProjectData";
const std::string LockedData = "LockedData";
const std::string QXVersion = "QXVersion";
const std::string FrameDataVersion = "FrameDataVersion";
const std::string FrameDataVersionMinor = "FrameDataVersionMinor";
const std::string FrameDataBranch = "FrameDataBranch";
const std::string LastValidFrame = "LastValidFrame";
const std::string CreatedAsSlice = "CreatedAsSlice";
}  // namespace keys


std::string Param(const std::string& column)
{
    return ":" + column;
}

}  // namespace resultdb::names
