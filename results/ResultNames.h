#pragma once

// The one spelling of every table, column and parameter name of a results
// database. Table creation, inserts, binds and the query statements of other
// subsystems all use these constants, so a name is never typed twice and no
// name ever comes from input. A parameter name is its column name with ":"
// in front.

#include <string>

namespace resultdb::names {

// Tables and views
extern const std::string QXProperties;
extern const std::string ObjectDB;
extern const std::string Frames;
extern const std::string ElevatorFrames;
extern const std::string ActionLogs;
extern const std::string AgentBoxes;
extern const std::string AgentEndpoints;
extern const std::string AgentInfo;
extern const std::string AgentLifetimes;
extern const std::string Performance;
extern const std::string Population;
extern const std::string TimetableAgents;
extern const std::string VehicleEvents;
extern const std::string DebugData;
extern const std::string ActivityStates;
extern const std::string CurrentFloorStates;
extern const std::string CurrentNetworkStates;
extern const std::string TargetActorStates;
extern const std::string TokenPossessions;
extern const std::string WaypointTimes;
extern const std::string ElevatorStops;
extern const std::string EventStates;
extern const std::string BallGateStates;
extern const std::string BoxGateStates;
extern const std::string TallyValues;

// Name parts of R-tree tables and their degenerate interval columns
extern const std::string RTree;
extern const std::string Dummy;
extern const std::string UniqueID;

// Columns
extern const std::string Key;
extern const std::string Value;
extern const std::string FrameNumber;
extern const std::string FrameSizeInBytes;
extern const std::string FrameBlob;
extern const std::string ElevatorFrameBlob;
extern const std::string AgentID;
extern const std::string ObjectID;
extern const std::string GlobalID;
extern const std::string ObjectName;
extern const std::string ObjectType;
extern const std::string ObjectSubType;
extern const std::string FirstFrame;
extern const std::string LastFrame;
extern const std::string ApplicationIndex;
extern const std::string SourceID;
extern const std::string SourceType;
extern const std::string CreationNotes;
extern const std::string MinX;
extern const std::string MaxX;
extern const std::string MinY;
extern const std::string MaxY;
extern const std::string MinZ;
extern const std::string MaxZ;
extern const std::string StartActorID;
extern const std::string EndActorID;
extern const std::string ProfileID;
extern const std::string CreatorID;
extern const std::string DesiredSpeed;
extern const std::string Height;
extern const std::string DistanceTraveled;
extern const std::string EndState;
extern const std::string ComponentID;
extern const std::string Duration;
extern const std::string OperationCount;
extern const std::string IsThreaded;
extern const std::string PopulationCount;
extern const std::string AverageDensity;
extern const std::string FromReferenceEventTokenID;
extern const std::string ToReferenceEventTokenID;
extern const std::string AvailableCapacity;
extern const std::string Data;
extern const std::string ActivityState;
extern const std::string CurrentFloor;
extern const std::string CurrentNetwork;
extern const std::string TargetActorID;
extern const std::string TokenID;
extern const std::string ElevatorStop;
extern const std::string EventState;
extern const std::string GateState;
extern const std::string StateValue;

// Property keys of QXProperties
namespace keys {
extern const std::string Timestamp;
extern const std::string DatabaseVersion;
extern const std::string DatabaseVersionMinor;
extern const std::string DatabaseBranch;
extern const std::string ProjectFileName;
extern const std::string ProjectWorkingPath;
extern const std::string RandomSeed;
extern const std::string FrameLength;
extern const std::string SimulationStartTime;
extern const std::string SimulationEndTime;
extern const std::string ProjectData;
extern const std::string LockedData;
extern const std::string QXVersion;
extern const std::string FrameDataVersion;
extern const std::string FrameDataVersionMinor;
extern const std::string FrameDataBranch;
extern const std::string LastValidFrame;
extern const std::string CreatedAsSlice;
}  // namespace keys

/// The parameter name of a column: ":" + column.
std::string Param(const std::string& column);

}  // namespace resultdb::names
