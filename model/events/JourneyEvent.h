#pragma once

// JourneyEvent: the plainest agent-creating event. From the time its start
// trigger fires it creates one population of agents at weighted origins and
// sends them to weighted destinations, with a profile, an optional birth
// action and a colouring. Everything it does is its single-population
// base's; it chooses the shared attributes, adopts the project's only
// profile when it starts up without one, and compiles its drivers.
// Object kind 2, event type 12 ("EventJourney").

#include <string>

#include "model/events/SinglePopulationEvent.h"

class JourneyEvent : public SinglePopulationEvent {
public:
    explicit JourneyEvent(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                          std::string name = std::string());
    ~JourneyEvent() override;

    SimObject* CreateBlank() const override;
    /// Files the journey in the journey table and the event table.
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;
    /// EventJourney (12).
    int GetEventType() const override;

    /// The object-model start-up; then a journey without a profile takes the
    /// project's profile when the project holds exactly one.
    bool Init(const Settings& settings) override;
    /// Builds the population drivers, adds them and compiles them (true at
    /// once when compiled). Refuses until the engine's EventCompiler exists.
    bool CompileForSimulation(const Settings& settings) override;
    /// Drops the compilation and the drivers; true when not compiled.
    bool DeleteCompile() override;
};

/// Adds the shared population declarations in the order the agent-creating
/// events use, with `middle` (may be null) called after the destination
/// assignment, and registers the four table dependencies.
void AddPopulationAttributes(SimObject& event, void (*middle)(SimObject& event));

/// Gives `event` the project's profile when its BirthProfile is unset and
/// its database holds exactly one profile; a normal attribute write.
void AdoptOnlyProfile(SimObject& event);
