#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/objects/ObjectUse.h"

class SimObject;

/// The database's record of one registered object: the object, the database's
/// owning reference to it and who uses the object. Created when the object is
/// registered, destroyed when it is unregistered. The owning reference is set
/// by the database's own add operations once registration succeeded.
class ObjectDescription {
public:
    /// Users map: (user index, attribute type id) -> element positions at which
    /// a list-valued attribute holds the object, in registration order (repeats
    /// kept; a single-valued attribute has none). Ordered so that reports and
    /// reference removal visit users in a reproducible order.
    using UsersMap = std::map<ObjectUse, std::vector<int>>;

    explicit ObjectDescription(SimObject* object) : object_(object) {}
    virtual ~ObjectDescription() = default;

    SimObject* GetObject() const { return object_; }
    const std::shared_ptr<SimObject>& GetOwner() const { return owner_; }
    void SetOwner(std::shared_ptr<SimObject> owner) { owner_ = std::move(owner); }
    UsersMap& GetUsers() { return users_; }
    const UsersMap& GetUsers() const { return users_; }

private:
    SimObject* object_;
    std::shared_ptr<SimObject> owner_;
    UsersMap users_;
};
