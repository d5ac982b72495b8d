#pragma once

#include <memory>

#include "model/objects/ObjectFilter.h"
#include "model/setup/IsObjectWithID.h"

/// The members of a network defined by types and objects: every network
/// actor except the stairs, ramps, escalators, elevators and paths whose
/// flag is off; those come back in only when listed. Floors, links, portals,
/// servers and wait spaces are always members.
class IsMemberOfNetworkByTypeOrID : public ObjectFilter {
public:
    /// Every flag true, no list.
    IsMemberOfNetworkByTypeOrID() = default;
    IsMemberOfNetworkByTypeOrID(bool stairs, bool ramps, bool escalators, bool elevators, bool paths,
                                std::unique_ptr<IsObjectWithID> listed);

    /// False for null, for an object that is not a network actor and for one
    /// whose kind is not actor (0).
    bool IncludeObject(const SimObject* object) const override;

private:
    bool stairs_ = true;
    bool ramps_ = true;
    bool escalators_ = true;
    bool elevators_ = true;
    bool paths_ = true;
    std::unique_ptr<IsObjectWithID> listed_;
};
