#include "model/events/SinglePopulationEvent.h"

#include <map>
#include <utility>

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/IssueSet.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/events/EventAttr.h"
#include "model/events/EventCompiler.h"
#include "model/events/EventDriver.h"
#include "model/triggers/Trigger.h"

namespace {

using Ids = std::vector<qx::GlobalID>;

Ids ListIds(const AttributeData& data)
{
    return data.GetWeightedGlobalIDVector().GetGlobalIDs();
}

// One value per new entry: the old entry's value when the object was listed
// before, else 0.
std::vector<double> RealignList(const Ids& before, const Ids& after, const std::vector<double>& data)
{
    if (after.empty())
        return {};
    if (before.empty())
        return std::vector<double>(after.size(), 0.0);
    std::map<qx::GlobalID, double> kept;
    for (std::size_t i = 0; i < before.size() && i < data.size(); ++i)
        kept[before[i]] = data[i];
    std::vector<double> result;
    result.reserve(after.size());
    for (const qx::GlobalID& id : after) {
        const auto found = kept.find(id);
        result.push_back(found != kept.end() ? found->second : 0.0);
    }
    return result;
}

// Rows are origins, columns destinations. `rowsChanged` says which list the
// change replaced; the other list is `others`, unchanged.
std::vector<double> RealignMatrix(bool rowsChanged, const Ids& before, const Ids& after, const Ids& others,
                                  const std::vector<double>& data)
{
    if (after.empty())
        return {};
    const std::size_t newSize = after.size() * others.size();
    if (before.empty())
        return std::vector<double>(newSize, 0.0);
    const std::size_t oldColumns = rowsChanged ? others.size() : before.size();
    const std::size_t oldRows = rowsChanged ? before.size() : others.size();
    std::map<std::pair<qx::GlobalID, qx::GlobalID>, double> kept;
    for (std::size_t i = 0; i < oldRows; ++i) {
        for (std::size_t j = 0; j < oldColumns; ++j) {
            const std::size_t at = i * oldColumns + j;
            if (at >= data.size() || data[at] <= 0.0)
                continue;
            const qx::GlobalID& origin = rowsChanged ? before[i] : others[i];
            const qx::GlobalID& destination = rowsChanged ? others[j] : before[j];
            kept[{origin, destination}] = data[at];
        }
    }
    const Ids& origins = rowsChanged ? after : others;
    const Ids& destinations = rowsChanged ? others : after;
    std::vector<double> result(newSize, 0.0);
    for (std::size_t i = 0; i < origins.size(); ++i) {
        for (std::size_t j = 0; j < destinations.size(); ++j) {
            const auto found = kept.find({origins[i], destinations[j]});
            if (found != kept.end())
                result[i * destinations.size() + j] = found->second;
        }
    }
    return result;
}

}  // namespace

SinglePopulationEvent::~SinglePopulationEvent()
{
    SimObject::Uninit();
}

std::vector<std::shared_ptr<EventDriver>> SinglePopulationEvent::CreatePopulationDrivers(const Settings& settings)
{
    PopulationAttributeIds ids;
    ids.countType = GetAttributeData(EventAttr::PopulationCountType::TypeId()).GetInt();
    ids.count = GetAttributeData(EventAttr::PopulationCount::TypeId()).GetInt();
    ids.profile = EventAttr::BirthProfile::TypeId();
    ids.birthAction = EventAttr::BirthAction::TypeId();
    ids.colorScheme = EventAttr::ColorScheme::TypeId();
    ids.colorType = EventAttr::ColorType::TypeId();
    ids.schedule = EventAttr::PopulationScheduleData::TypeId();
    ids.distribution = EventAttr::PopulationDistribution::TypeId();
    ids.demandType = EventAttr::DemandType::TypeId();
    ids.duration = EventAttr::DurationDistribution::TypeId();
    ids.demandWeights = EventAttr::DemandWeightData::TypeId();
    ids.origins = EventAttr::WeightedOrigins::TypeId();
    ids.destinations = EventAttr::WeightedDestinations::TypeId();
    ids.destinationAssignment = EventAttr::DestinationAssignment::TypeId();
    ids.tableOrigins = EventAttr::WeightedOrigins::TypeId();
    ids.tableDestinations = EventAttr::WeightedDestinations::TypeId();
    ids.originTable = EventAttr::PopulationByOriginData::TypeId();
    ids.destinationTable = EventAttr::PopulationByDestinationData::TypeId();
    ids.originDestinationMatrix = EventAttr::PopulationByOriginDestinationData::TypeId();
    ids.countByPortal = EventAttr::PopulationCountByPortal::TypeId();
    const std::shared_ptr<EventCompiler> compiler = GetEventCompiler("Compiling the agent population of an event");
    const Trigger* start = GetTrigger(GetAttributeData(EventAttr::StartTrigger::TypeId()));
    return compiler->BuildPopulationDrivers(*this, settings, ids,
                                            start != nullptr ? std::shared_ptr<Trigger>(start->Clone()) : nullptr);
}

bool SinglePopulationEvent::IsAttributeInUse(const Attribute& attribute) const
{
    if (!Event::IsAttributeInUse(attribute))
        return false;
    const int id = attribute.GetTypeId();
    const int type = GetAttributeData(EventAttr::PopulationCountType::TypeId()).GetInt();
    if (id == EventAttr::PopulationCount::TypeId())
        return type == PopulationCountTotal;
    if (id == EventAttr::PopulationDistribution::TypeId())
        return type == PopulationCountRandom;
    if (id == EventAttr::PopulationScheduleData::TypeId())
        return type == PopulationCountSchedule;
    if (id == EventAttr::PopulationCountByPortal::TypeId())
        return type == PopulationCountCountByOrigin || type == PopulationCountCountByDestination;
    if (id == EventAttr::PopulationByOriginData::TypeId())
        return type == PopulationCountTableByOrigin;
    if (id == EventAttr::PopulationByDestinationData::TypeId())
        return type == PopulationCountTableByDestination;
    if (id == EventAttr::PopulationByOriginDestinationData::TypeId())
        return type == PopulationCountMatrix;
    if (id == EventAttr::DemandWeightData::TypeId())
        return type != PopulationCountSchedule &&
               GetAttributeData(EventAttr::DemandType::TypeId()).GetInt() == DemandTable;
    return true;
}

int SinglePopulationEvent::GetRequiredTableSize(int attributeId) const
{
    const auto count = [this](int listId) {
        return static_cast<int>(ListIds(GetAttributeData(listId)).size());
    };
    if (attributeId == EventAttr::PopulationByOriginData::TypeId())
        return count(EventAttr::WeightedOrigins::TypeId());
    if (attributeId == EventAttr::PopulationByDestinationData::TypeId())
        return count(EventAttr::WeightedDestinations::TypeId());
    if (attributeId == EventAttr::PopulationByOriginDestinationData::TypeId())
        return count(EventAttr::WeightedOrigins::TypeId()) * count(EventAttr::WeightedDestinations::TypeId());
    return -1;
}

bool SinglePopulationEvent::ValidateAttribute(const Attribute* attribute, IssueSet& issues)
{
    const bool result = Event::ValidateAttribute(attribute, issues);
    if (attribute == nullptr)
        return result;
    // Validation only asks about attributes in use, so this is the table of
    // the current population source. Compiling skips the entries a short
    // table lacks, so the run would make fewer agents than the user asked
    // for without a word: say so. Not an error, since such files ran before.
    const int required = GetRequiredTableSize(attribute->GetTypeId());
    const int held = static_cast<int>(attribute->GetData().GetVectorDoubleCopy().size());
    if (required >= 0 && held < required) {
        IssueSet::ContextEntry context;
        context.object = this;
        context.attribute = attribute;
        IssueSet::ScopedContext scope(issues, context);
        issues.AddIssue(MakeShortPopulationTableIssue(held, required));
    }
    return result;
}

void SinglePopulationEvent::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    Event::HandleAttributeChange(attribute, previous);
    if (IsInternalUpdate())
        return;
    const int id = attribute.GetTypeId();
    if (id == EventAttr::WeightedOrigins::TypeId() || id == EventAttr::WeightedDestinations::TypeId())
        RealignTables(id, previous);
}

void SinglePopulationEvent::RealignTables(int changedListId, const AttributeData& previous)
{
    const bool origins = changedListId == EventAttr::WeightedOrigins::TypeId();
    const Ids before = ListIds(previous);
    const Ids after = ListIds(GetAttributeData(changedListId));
    const Ids others = ListIds(GetAttributeData(origins ? EventAttr::WeightedDestinations::TypeId()
                                                        : EventAttr::WeightedOrigins::TypeId()));
    const int tableId = origins ? EventAttr::PopulationByOriginData::TypeId()
                                : EventAttr::PopulationByDestinationData::TypeId();
    const int matrixId = EventAttr::PopulationByOriginDestinationData::TypeId();
    const auto store = [this](int id, const std::vector<double>& values) {
        if (Attribute* target = FindAttributeForUpdate(id)) {
            DoubleVectorAttributeData value;
            value.SetVectorDouble(values);
            target->SetData(value);
        }
    };
    // The matrix first, then the table, as the lists' dependents are listed.
    store(matrixId, RealignMatrix(origins, before, after, others, GetAttributeData(matrixId).GetVectorDoubleCopy()));
    store(tableId, RealignList(before, after, GetAttributeData(tableId).GetVectorDoubleCopy()));
}
