#pragma once

#include <string>

#include "core/GlobalID.h"

/// The root of every project object: its integer id in the object database,
/// its globally unique id and its name. The store operations change the
/// field only; the object model adds the setters that route a change through
/// its object database, and overrides StoreName to announce a rename.
class BaseObject {
public:
    BaseObject(const qx::GlobalID& globalId, int id, std::string name);
    virtual ~BaseObject();

    virtual void StoreIndex(int id);
    virtual void StoreGlobalID(const qx::GlobalID& globalId);
    virtual void StoreName(const std::string& name);
    /// The display name of the object's kind.
    virtual std::string GetTypeText() const = 0;

    /// -1 until the object database assigns an id.
    int GetId() const { return id_; }
    const qx::GlobalID& GetGlobalId() const { return globalId_; }
    const std::string& GetName() const { return name_; }

protected:
    BaseObject(const BaseObject&) = default;
    BaseObject& operator=(const BaseObject&) = default;

    int id_ = -1;
    qx::GlobalID globalId_;
    std::string name_;
};
