#pragma once

#include <memory>

#include "api/Export.h"
#include "api/GlobalId.h"
#include "api/TimeReferenceFrame.h"
#include "api/UniquePImpl.h"

namespace Quorvix {

namespace detail {
class ValueAccess;
}

/// A point in simulation time as actions, triggers and tests wait for it: an
/// absolute clock time, or whole seconds after the simulation starts, before
/// it ends or after an event starts. Made by the factories below; a handle
/// read from another object holds its own copy, unaffected by later changes
/// to that object and valid after it is gone.
class QX_API TimeReference : public UniquePImpl<TimeReference> {
public:
    /// `timeInSeconds` after midnight (00:00:00) of the simulation's start day.
    static std::shared_ptr<TimeReference> Absolute(int timeInSeconds);
    static std::shared_ptr<TimeReference> AfterSimulationStart(int timeInSeconds);
    static std::shared_ptr<TimeReference> BeforeSimulationEnd(int timeInSeconds);
    /// `timeInSeconds` after the start of the event; the identifier is not
    /// checked here.
    static std::shared_ptr<TimeReference> AfterEventStart(const GlobalId& eventId, int timeInSeconds);

    /// Throws for a time that is relative to an event: it has no frame.
    TimeReferenceFrame GetTimeReferenceFrame() const;

    ~TimeReference();
    TimeReference(const TimeReference&) = delete;
    TimeReference& operator=(const TimeReference&) = delete;

private:
    friend class detail::ValueAccess;
    TimeReference();
};

using TimeReferencePtr = std::shared_ptr<TimeReference>;

}  // namespace Quorvix
