#pragma once

// CirculateEvent: creates agents like the other single-population events
// and sends each from circulation portal to circulation portal before it
// goes on with the rest of its journey: it picks a portal by weight, walks
// there, waits for a duration from the wait scheme in the wait style, and
// repeats, for the whole simulation, a number of visits, a duration, until a
// time, or the first of a count and a duration or time (LifetimeType).
// Object kind 2, event type 10 ("EventCirculate").

#include <string>

#include "model/events/CirculateEventEnums.h"
#include "model/events/SinglePopulationEvent.h"

class CirculateEvent : public SinglePopulationEvent, public CirculateEventEnums {
public:
    explicit CirculateEvent(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                            std::string name = std::string());
    ~CirculateEvent() override;

    SimObject* CreateBlank() const override;
    /// Files the event in the circulate-event table and the event table.
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;
    /// EventCirculate (10).
    int GetEventType() const override;

    /// The object-model start-up, then the adoption of the project's only
    /// profile (as a journey does).
    bool Init(const Settings& settings) override;
    /// True at once when compiled. Without a circulation portal (after
    /// resolving groups) logs "Circulate event <name> does not specify any
    /// circulation portals" as an error and answers false. Otherwise builds
    /// the population drivers, gives them the circulation and compiles them;
    /// refuses until the engine's EventCompiler exists.
    bool CompileForSimulation(const Settings& settings) override;
    /// Drops the compilation and the drivers; true when not compiled.
    bool DeleteCompile() override;
    /// The base's answer, then: the end time for lifetimes 4 and 5, the
    /// duration for 2 and 3, the count for 1, 3 and 5, wait-after-count for 3
    /// and 5.
    bool IsAttributeInUse(const Attribute& attribute) const override;

    LifetimeType GetLifetimeType() const;
};
