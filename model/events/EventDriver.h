#pragma once

// What an event knows of the drivers that carry it out during a simulation
// run. The drivers themselves (agent factories with their arrival sources,
// agent builders and distributors; gate, server, action and tally drivers)
// are the simulation engine's; it implements this interface and hands its
// drivers to the events through the EventCompiler hook. An event owns its
// drivers through shared references between compiling and un-compiling;
// the simulation loop shares them while it runs.

#include <memory>
#include <string>

class ObjectDB;
class RandomGenerator;
class Settings;

class EventDriver {
public:
    virtual ~EventDriver() = default;

    virtual const std::string& GetName() const = 0;
    virtual void SetName(const std::string& name) = 0;
    /// The index of the event that owns the driver; negative for none.
    virtual int GetOwnerIndex() const = 0;
    virtual void SetOwnerIndex(int index) = 0;
    /// The generator the driver draws from; shared with nobody else.
    virtual void SetRandomGenerator(std::shared_ptr<RandomGenerator> generator) = 0;
    /// The driver-type bits the driver adds to its event's mask.
    virtual unsigned GetDriverTypes() const = 0;
    /// Prepares the driver for a run against the project's objects; false
    /// when it cannot run.
    virtual bool Compile(ObjectDB& db, const Settings& settings) = 0;
    /// Undoes what a run left in the driver (requests placed, agents counted).
    virtual void Reset() = 0;
};
