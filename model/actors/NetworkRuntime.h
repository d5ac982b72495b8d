#pragma once

// The run-time pieces of the navigation network as network actors see them.
//
// The engine builds the navigation network and the crowd when a project is
// compiled for a simulation: agents, connectors between actors and channels
// (waypoints) across them. The object model may not include the engine, so
// each piece that a network actor talks to is declared here as the narrow
// interface the actor needs, and the engine's classes implement it:
//
//   NetworkAgent      an agent of the crowd (its current surface, its visits)
//   NetworkConnector  a connector that joins two actors
//   NetworkChannel    a channel (waypoint object) from one actor to another
//
// Goals and marshals are only held or handed over, never called, so they stay
// forward-declared.

#include <string>
#include <utility>
#include <vector>

class Marshal;
class NetworkActor;
class SeekableGoal;
class WalkableActor;

namespace zr {
class Log;
}

/// An agent of a running simulation, as actors see it.
class NetworkAgent {
public:
    virtual ~NetworkAgent() = default;
    /// The walkable surface the agent now stands on; null when none.
    virtual void SetCurrentSurface(WalkableActor* surface) = 0;
    /// One more visit of the actor with object index `actorIndex` in the
    /// agent's visit history; nothing for an agent that keeps no history.
    virtual void CountVisit(int actorIndex) = 0;
};

/// The agents of one notification, in the order they crossed.
using NetworkAgentList = std::vector<NetworkAgent*>;

/// A connector of the navigation network between two actors. The network
/// owns it; actors keep plain pointers while they are compiled.
class NetworkConnector {
public:
    virtual ~NetworkConnector() = default;
    virtual int GetConnectorId() const = 0;
    /// Its two actors, in order; either may be null.
    virtual std::pair<NetworkActor*, NetworkActor*> GetActors() const = 0;
    /// Both actors run NetworkActor::RemoveConnector with its id; then it
    /// forgets both.
    virtual void Disconnect() = 0;
};

/// A channel (waypoint) of the navigation network. It is an object of the
/// project's database, entered there while its actors are compiled.
class NetworkChannel {
public:
    virtual ~NetworkChannel() = default;
    /// Its object index in the database.
    virtual int GetChannelIndex() const = 0;
    /// Leaves the incoming list of its destination actor and the outgoing list
    /// of its origin actor, forgets both and uninitialises.
    virtual void Unlink() = 0;
    /// Its own description, each line starting with `prefix`.
    virtual void DescribeChannel(zr::Log& log, const std::string& prefix) const = 0;
};
