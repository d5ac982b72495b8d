#pragma once

// Network: a named rule that restricts agents to a subset of the model's
// network actors. Agents given a network route only over its members;
// agents given none use every object (shown as GetWorldName()).
//
// A network holds no member list. It stores its rule (DefinitionType and the
// attributes that rule reads) and, while compiled, the member filter built
// from it:
//
//   0 all objects              IsAlwaysTrue
//   1 by types and objects     IsMemberOfNetworkByTypeOrID (five flags + ByTypeObjects)
//   2 by including objects     IsObjectWithID over IncludeObjects (IsAlwaysFalse when none)
//   3 by excluding objects     IsObjectWithoutID over ExcludeObjects (IsAlwaysTrue when none)
//
// Lists are resolved to network actors when the filter is built; groups
// contribute their members, identifiers of deleted or other objects are
// ignored. An edit while compiled does not change the compiled filter; the
// next compilation does. The filter is immutable once built, so it can be
// tested from several threads.

#include <memory>
#include <string>

#include "attributes/enums/NetworkEnums.h"
#include "core/GlobalID.h"
#include "model/objects/SimObject.h"

class ObjectFilter;

class Network : public SimObject, public NetworkEnums {
public:
    explicit Network(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                     std::string name = std::string());
    /// Releases the member filter, then the object.
    ~Network() override;

    SimObject* CreateBlank() const override;
    /// SimObjectNetwork (20).
    int GetTypeId() const override;

    /// True at once when already initialised; otherwise SimObject's Init.
    bool Init(const Settings& settings) override;
    /// Builds and keeps the member filter from the attributes of this moment.
    bool CompileForSimulation(const Settings& settings) override;
    /// Releases the member filter.
    bool DeleteCompile() override;
    /// The by-type attributes are in use under definition type 1,
    /// IncludeObjects under 2, ExcludeObjects under 3; the rest always.
    bool IsAttributeInUse(const Attribute& attribute) const override;

    /// Enters the network table (a taken index only warns) and registers.
    void AttachToObjectDB(ObjectDB& db) override;
    /// RemoveNetwork (model/setup/NetworkObjectDB.h).
    void DetachFromObjectDB(ObjectDB& db) override;

    /// A new filter from the current attribute values; never empty. Lists
    /// resolve through the database holding the network (to nothing outside
    /// one).
    std::shared_ptr<const ObjectFilter> MakeMemberFilter() const;
    /// While compiled, the filter of the last compilation; otherwise a fresh
    /// MakeMemberFilter.
    std::shared_ptr<const ObjectFilter> GetMemberFilter() const;

    int GetDefinitionType() const;

    /// "World" translated in "ctxNetwork": the name shown for agents that
    /// belong to no network. Translated at each call, so a change of
    /// translator shows at once.
    static std::string GetWorldName();

private:
    std::shared_ptr<const ObjectFilter> memberFilter_;
};
