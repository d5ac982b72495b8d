#include "model/events/CirculateEvent.h"

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/MessageFormat.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/events/CirculateEventAttr.h"
#include "model/events/EventCompiler.h"
#include "model/events/EventDriver.h"
#include "model/events/JourneyEvent.h"

namespace {

void AddCirculationAttributes(SimObject& event)
{
    event.AddAttribute(std::make_unique<CirculateEventAttr::LifetimeType>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::LifetimeDurationDistribution>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::LifetimeEndTime>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::LifetimeCountDistribution>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::LifetimeWaitAfterCount>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::CirculateWaitOnStart>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::CirculateWaitDistributionScheme>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::CirculateWaitStyle>());
    event.AddAttribute(std::make_unique<CirculateEventAttr::CirculatePortals>());
}

}  // namespace

CirculateEvent::CirculateEvent(const qx::GlobalID& globalId, int index, std::string name)
    : SinglePopulationEvent(globalId, index, std::move(name))
{
    AddPopulationAttributes(*this, AddCirculationAttributes);
}

CirculateEvent::~CirculateEvent()
{
    SimObject::Uninit();
}

SimObject* CirculateEvent::CreateBlank() const
{
    return new CirculateEvent();
}

void CirculateEvent::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<CirculateEvent>(db, this);
}

void CirculateEvent::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<CirculateEvent>(db, this);
}

int CirculateEvent::GetEventType() const
{
    return EventCirculate;
}

CirculateEvent::LifetimeType CirculateEvent::GetLifetimeType() const
{
    return static_cast<LifetimeType>(GetAttributeData(CirculateEventAttr::LifetimeType::TypeId()).GetInt());
}

bool CirculateEvent::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    if (!SinglePopulationEvent::Init(settings))
        return false;
    AdoptOnlyProfile(*this);
    return true;
}

bool CirculateEvent::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    std::vector<SimObject*> objects;
    std::vector<double> weights;
    ResolveWeightedObjects(CirculateEventAttr::CirculatePortals::TypeId(), objects, weights);
    // Checked before anything is built: without a portal there is nothing to
    // circulate between, whatever else the event says.
    if (objects.empty()) {
        zr::GlobalLog().WriteLevel(zr::kLogError)
            << FormatArgs(TranslateString("ctxCirculate", "Circulate event %1 does not specify any circulation portals"),
                          {GetName()})
            << std::endl;
        return false;
    }
    std::vector<qx::GlobalID> portals;
    portals.reserve(objects.size());
    for (const SimObject* object : objects)
        portals.push_back(object->GetGlobalID());
    std::vector<std::shared_ptr<EventDriver>> drivers = CreatePopulationDrivers(settings);
    if (!GetEventCompiler("Compiling the circulation of an event")
             ->AttachCirculation(*this, settings, portals, weights, drivers))
        return false;
    for (std::shared_ptr<EventDriver>& driver : drivers)
        AddDriver(std::move(driver));
    return MultiDriverEvent::CompileForSimulation(settings);
}

bool CirculateEvent::DeleteCompile()
{
    if (!IsCompiled())
        return true;
    if (!MultiDriverEvent::DeleteCompile())
        return false;
    ClearDrivers();
    return true;
}

bool CirculateEvent::IsAttributeInUse(const Attribute& attribute) const
{
    if (!SinglePopulationEvent::IsAttributeInUse(attribute))
        return false;
    const int id = attribute.GetTypeId();
    const LifetimeType type = GetLifetimeType();
    if (id == CirculateEventAttr::LifetimeEndTime::TypeId())
        return type == LifetimeUntilTime || type == LifetimeForCountOrUntilTime;
    if (id == CirculateEventAttr::LifetimeDurationDistribution::TypeId())
        return type == LifetimeForDuration || type == LifetimeForCountOrForDuration;
    if (id == CirculateEventAttr::LifetimeCountDistribution::TypeId())
        return type == LifetimeForCount || type == LifetimeForCountOrForDuration ||
               type == LifetimeForCountOrUntilTime;
    if (id == CirculateEventAttr::LifetimeWaitAfterCount::TypeId())
        return type == LifetimeForCountOrForDuration || type == LifetimeForCountOrUntilTime;
    return true;
}
