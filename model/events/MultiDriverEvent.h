#pragma once

// The event base that owns a list of drivers while it is compiled: the
// agent-creating events (journeys, circulations, evacuations, vehicle
// arrivals) and the generic event. The drivers are built by the kinds'
// compilation (through the EventCompiler hook), compiled here in list order,
// and dropped when the compilation is.

#include <memory>
#include <vector>

#include "model/events/Event.h"

class MultiDriverEvent : public Event {
public:
    using Event::Event;
    ~MultiDriverEvent() override;

    /// EventGeneric (7) unless a kind says otherwise.
    int GetEventType() const override;

    /// Ignores null. An unnamed driver takes the event's name, an ownerless
    /// one its index, and each the event's generator when the event has
    /// one; the driver's type bits join the event's mask.
    void AddDriver(std::shared_ptr<EventDriver> driver);
    /// Resets every driver, empties the list and the compiled list and
    /// clears the mask.
    void ClearDrivers();
    const std::vector<std::shared_ptr<EventDriver>>& GetDrivers() const { return drivers_; }
    /// The drivers that compiled, in list order.
    const std::vector<std::shared_ptr<EventDriver>>& GetCompiledDrivers() const { return compiled_; }
    unsigned GetDriverTypeMask() const { return driverTypes_; }

    /// True at once when compiled. Otherwise the event base, then every
    /// driver in list order (Event::CompileDriver); a driver that fails is
    /// logged as a warning and makes the result false.
    bool CompileForSimulation(const Settings& settings) override;

private:
    std::vector<std::shared_ptr<EventDriver>> drivers_;
    std::vector<std::shared_ptr<EventDriver>> compiled_;
    unsigned driverTypes_ = 0;
};
