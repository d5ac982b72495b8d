#pragma once

// The hook through which events are compiled into the simulation's drivers.
// Events hold settings only; what runs is built by the simulation engine,
// which the model may not include. The engine registers one EventCompiler
// when it starts; until then compiling an event that creates agents refuses
// with "... is not available in this build."

#include <memory>
#include <vector>

#include "core/GlobalID.h"
#include "model/events/PopulationAttributeIds.h"

class CirculateEvent;
class Event;
class EventDriver;
class Settings;
class Trigger;

class EventCompiler {
public:
    virtual ~EventCompiler() = default;

    /// The agent-creating drivers of one population of `event`, read from
    /// the attributes `ids` names, each starting with (a share of) `start`.
    /// The drivers' number and counts follow the population source: one for
    /// a total, a random total or a schedule; one per origin or destination
    /// entry with a positive count; one per origin-destination pair with a
    /// positive matrix element. Missing table elements make no driver.
    virtual std::vector<std::shared_ptr<EventDriver>> BuildPopulationDrivers(
        Event& event, const Settings& settings, const PopulationAttributeIds& ids,
        std::shared_ptr<Trigger> start) = 0;

    /// Gives every driver's agent builder the circulation of `event`: the
    /// resolved circulation portals with their weights, the wait scheme and
    /// style, the lifetime wrapper and the optional wait at the start. False
    /// when it cannot be built.
    virtual bool AttachCirculation(CirculateEvent& event, const Settings& settings,
                                   const std::vector<qx::GlobalID>& portals, const std::vector<double>& weights,
                                   std::vector<std::shared_ptr<EventDriver>>& drivers) = 0;
};

/// Makes `compiler` the one the events use (null removes it).
void RegisterEventCompiler(std::shared_ptr<EventCompiler> compiler);
/// The registered compiler; throws zr::Exception "<what> is not available in
/// this build." when none is registered.
std::shared_ptr<EventCompiler> GetEventCompiler(const char* what);
