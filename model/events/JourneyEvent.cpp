#include "model/events/JourneyEvent.h"

#include "attributes/Attribute.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/events/EventAttr.h"
#include "model/events/EventDriver.h"

void AddPopulationAttributes(SimObject& event, void (*middle)(SimObject& event))
{
    event.AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    event.AddAttribute(std::make_unique<EventAttr::StartTrigger>());
    event.AddAttribute(std::make_unique<EventAttr::DurationDistribution>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationCount>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationCountByPortal>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationDistribution>());
    event.AddAttribute(std::make_unique<EventAttr::BirthProfile>());
    event.AddAttributeWithFlags(std::make_unique<EventAttr::BirthAction>(), Attribute::EmptyAllowed);
    event.AddAttribute(std::make_unique<EventAttr::WeightedOrigins>());
    event.AddAttributeWithFlags(std::make_unique<EventAttr::WeightedDestinations>(), Attribute::EmptyAllowed);
    event.AddAttribute(std::make_unique<EventAttr::DestinationAssignment>());
    if (middle != nullptr)
        middle(event);
    event.AddAttribute(std::make_unique<EventAttr::DemandType>());
    event.AddAttribute(std::make_unique<EventAttr::DemandWeightData>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationScheduleData>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationCountType>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationByOriginData>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationByDestinationData>());
    event.AddAttribute(std::make_unique<EventAttr::PopulationByOriginDestinationData>());
    event.AddAttribute(std::make_unique<EventAttr::ColorScheme>());
    event.AddAttribute(std::make_unique<EventAttr::ColorType>());
    // The tables indexed by origin or destination follow those lists.
    event.AddAttributeDependency(EventAttr::WeightedOrigins::TypeId(), EventAttr::PopulationByOriginData::TypeId());
    event.AddAttributeDependency(EventAttr::WeightedOrigins::TypeId(),
                                 EventAttr::PopulationByOriginDestinationData::TypeId());
    event.AddAttributeDependency(EventAttr::WeightedDestinations::TypeId(),
                                 EventAttr::PopulationByDestinationData::TypeId());
    event.AddAttributeDependency(EventAttr::WeightedDestinations::TypeId(),
                                 EventAttr::PopulationByOriginDestinationData::TypeId());
}

void AdoptOnlyProfile(SimObject& event)
{
    const ObjectDB* db = event.GetObjectDB();
    if (db == nullptr || event.GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID() != qx::GlobalID::Nil())
        return;
    const SimObject* only = nullptr;
    int profiles = 0;
    for (int index : db->GetAllObjectIndexes()) {
        const SimObject* object = db->GetObjectByIndex(index);
        if (object != nullptr && object->GetTypeId() == SimObjectProfile) {
            only = object;
            ++profiles;
        }
    }
    if (profiles != 1)
        return;
    if (Attribute* profile = event.FindAttributeForUpdate(EventAttr::BirthProfile::TypeId()))
        profile->SetValue<qx::GlobalID>(only->GetGlobalID());
}

JourneyEvent::JourneyEvent(const qx::GlobalID& globalId, int index, std::string name)
    : SinglePopulationEvent(globalId, index, std::move(name))
{
    AddPopulationAttributes(*this, nullptr);
}

JourneyEvent::~JourneyEvent()
{
    SimObject::Uninit();
}

SimObject* JourneyEvent::CreateBlank() const
{
    return new JourneyEvent();
}

void JourneyEvent::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<JourneyEvent>(db, this);
}

void JourneyEvent::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<JourneyEvent>(db, this);
}

int JourneyEvent::GetEventType() const
{
    return EventJourney;
}

bool JourneyEvent::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    if (!SinglePopulationEvent::Init(settings))
        return false;
    AdoptOnlyProfile(*this);
    return true;
}

bool JourneyEvent::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    for (std::shared_ptr<EventDriver>& driver : CreatePopulationDrivers(settings))
        AddDriver(std::move(driver));
    return MultiDriverEvent::CompileForSimulation(settings);
}

bool JourneyEvent::DeleteCompile()
{
    if (!IsCompiled())
        return true;
    if (!MultiDriverEvent::DeleteCompile())
        return false;
    ClearDrivers();
    return true;
}
