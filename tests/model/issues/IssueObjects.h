#pragma once

// Small objects and an object store for the issue tests.

#include <map>
#include <memory>
#include <string>

#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"
#include "tests/support/NumberedId.h"

namespace issuetest {

inline constexpr auto Id = &qxtest::IdEndingIn;

/// A project object of a fixed kind name.
class Thing : public SimObject {
public:
    Thing(std::uint8_t id, const std::string& name, std::string kind = "Floor")
        : SimObject(Id(id), id, name), kind(std::move(kind))
    {
    }
    SimObject* CreateBlank() const override { return new Thing(0, "", kind); }
    int GetTypeId() const override { return 1; }
    std::string GetTypeDisplayName() const override { return kind; }
    void AttachToObjectDB(ObjectDB&) override {}
    void DetachFromObjectDB(ObjectDB&) override {}

private:
    std::string kind;
};

/// Looks objects up by identifier; removing one makes it unknown.
class Store : public ObjectContainer {
public:
    Thing* Add(std::uint8_t id, const std::string& name, const std::string& kind = "Floor")
    {
        auto& slot = objects[Id(id)];
        slot = std::make_unique<Thing>(id, name, kind);
        return slot.get();
    }
    void Remove(std::uint8_t id) { objects.erase(Id(id)); }

    SimObject* GetObjectByIndex(int index) const override
    {
        for (const auto& [id, object] : objects)
            if (object->GetIndex() == index)
                return object.get();
        return nullptr;
    }
    SimObject* GetObjectByName(const std::string& name) const override
    {
        for (const auto& [id, object] : objects)
            if (object->GetName() == name)
                return object.get();
        return nullptr;
    }
    SimObject* GetObjectById(const qx::GlobalID& id) const override
    {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second.get();
    }

private:
    std::map<qx::GlobalID, std::unique_ptr<Thing>> objects;
};

}  // namespace issuetest
