#pragma once

// Stand-ins for the events tests: a profile-kind object (the profile class
// is built elsewhere) and an engine-side compiler whose drivers record what
// the events did with them.

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"
#include "model/events/EventCompiler.h"
#include "model/events/EventDriver.h"

namespace eventtest {

class TestProfile : public SimObject {
public:
    explicit TestProfile(const qx::GlobalID& id = qx::GlobalID(), int index = -1, std::string name = std::string())
        : SimObject(id, index, std::move(name))
    {
    }
    SimObject* CreateBlank() const override { return new TestProfile(); }
    int GetTypeId() const override { return SimObjectProfile; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }
};

class RecordingDriver : public EventDriver {
public:
    explicit RecordingDriver(bool compiles = true) : compiles(compiles) {}
    const std::string& GetName() const override { return name; }
    void SetName(const std::string& value) override { name = value; }
    int GetOwnerIndex() const override { return owner; }
    void SetOwnerIndex(int index) override { owner = index; }
    void SetRandomGenerator(std::shared_ptr<RandomGenerator> value) override { generator = std::move(value); }
    unsigned GetDriverTypes() const override { return 1; }
    bool Compile(ObjectDB& /*db*/, const Settings& /*settings*/) override
    {
        ++compileCount;
        return compiles;
    }
    void Reset() override { ++resetCount; }

    bool compiles;
    std::string name;
    int owner = -1;
    std::shared_ptr<RandomGenerator> generator;
    int compileCount = 0;
    int resetCount = 0;
};

/// Builds `driversPerPopulation` drivers per call and remembers the calls.
class RecordingCompiler : public EventCompiler {
public:
    std::vector<std::shared_ptr<EventDriver>> BuildPopulationDrivers(Event& /*event*/, const Settings& /*settings*/,
                                                                     const PopulationAttributeIds& ids,
                                                                     std::shared_ptr<Trigger> start) override
    {
        lastIds = ids;
        lastStart = std::move(start);
        ++populationCalls;
        std::vector<std::shared_ptr<EventDriver>> drivers;
        for (int i = 0; i < driversPerPopulation; ++i) {
            auto driver = std::make_shared<RecordingDriver>();
            made.push_back(driver);
            drivers.push_back(driver);
        }
        return drivers;
    }
    bool AttachCirculation(CirculateEvent& /*event*/, const Settings& /*settings*/,
                           const std::vector<qx::GlobalID>& ids, const std::vector<double>& weights,
                           std::vector<std::shared_ptr<EventDriver>>& drivers) override
    {
        portals = ids;
        portalWeights = weights;
        circulatedDrivers = drivers.size();
        return true;
    }

    int driversPerPopulation = 2;
    int populationCalls = 0;
    PopulationAttributeIds lastIds;
    std::shared_ptr<Trigger> lastStart;
    std::vector<std::shared_ptr<RecordingDriver>> made;
    std::vector<qx::GlobalID> portals;
    std::vector<double> portalWeights;
    std::size_t circulatedDrivers = 0;
};

/// Registers a compiler for the scope of a test and removes it afterwards.
class ScopedCompiler {
public:
    ScopedCompiler() : compiler(std::make_shared<RecordingCompiler>()) { RegisterEventCompiler(compiler); }
    ~ScopedCompiler() { RegisterEventCompiler(nullptr); }
    ScopedCompiler(const ScopedCompiler&) = delete;
    ScopedCompiler& operator=(const ScopedCompiler&) = delete;

    std::shared_ptr<RecordingCompiler> compiler;
};

}  // namespace eventtest
