#include "model/events/MultiDriverEvent.h"

#include "app/Log.h"
#include "core/MessageFormat.h"
#include "core/RandomGenerator.h"
#include "model/events/EventDriver.h"

MultiDriverEvent::~MultiDriverEvent()
{
    SimObject::Uninit();
    ClearDrivers();
}

int MultiDriverEvent::GetEventType() const
{
    return EventGeneric;
}

void MultiDriverEvent::AddDriver(std::shared_ptr<EventDriver> driver)
{
    if (!driver)
        return;
    if (driver->GetName().empty())
        driver->SetName(GetName());
    if (driver->GetOwnerIndex() < 0)
        driver->SetOwnerIndex(GetIndex());
    if (GetRandomGenerator())
        driver->SetRandomGenerator(GetRandomGenerator());
    driverTypes_ |= driver->GetDriverTypes();
    drivers_.push_back(std::move(driver));
}

void MultiDriverEvent::ClearDrivers()
{
    for (const std::shared_ptr<EventDriver>& driver : drivers_)
        driver->Reset();
    drivers_.clear();
    compiled_.clear();
    driverTypes_ = 0;
}

bool MultiDriverEvent::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    if (!Event::CompileForSimulation(settings))
        return false;
    bool result = true;
    for (const std::shared_ptr<EventDriver>& driver : drivers_) {
        if (CompileDriver(settings, driver)) {
            compiled_.push_back(driver);
            continue;
        }
        zr::GlobalLog().WriteLevel(zr::kLogWarning)
            << FormatArgs(TranslateString("ctxEventIssue", "Unable to compile event %1 for simulation"), {GetName()})
            << std::endl;
        result = false;
    }
    return result;
}
