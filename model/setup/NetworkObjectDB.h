#pragma once

// The object-database operations networks are built on: resolving lists of
// identifiers to network actors (for the include, exclude and by-type lists)
// and taking a network out of the database.

#include <vector>

#include "core/GlobalID.h"

class Network;
class NetworkActor;
class ObjectDB;
class ObjectFilter;

/// Appends the table indexes of the network actors that `ids` name, in list
/// order: a group contributes those of its members that are network actors
/// (skipped whole when `filter` refuses the group; each member must pass
/// `filter` too), any other object itself when it is a network actor (the
/// filter is not asked), an identifier that names nothing nothing. An actor
/// already taken in this call is dropped (first occurrence wins). Returns how
/// many were appended.
int GatherNetworkActorIndexesFromIds(const ObjectDB& db, const std::vector<qx::GlobalID>& ids,
                                     std::vector<int>& out, const ObjectFilter* filter = nullptr);

/// The same, appending the network actors themselves.
int GatherNetworkActorsFromIds(const ObjectDB& db, const std::vector<qx::GlobalID>& ids,
                               std::vector<NetworkActor*>& out, const ObjectFilter* filter = nullptr);

/// Takes the network out of the network table and the database's index,
/// identifier and name maps. Null for a null network; null, with the warning
/// "Internal DB: Attempt to remove unknown object %1 with ID %2", when the
/// network table or the database does not hold it.
Network* RemoveNetwork(ObjectDB& db, Network* network);
