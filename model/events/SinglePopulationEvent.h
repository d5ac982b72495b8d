#pragma once

// The event that creates one population of agents from weighted origins to
// weighted destinations: the base of the journey, evacuation and
// circulation events. Everything lives in its shared event attributes
// (EventAttr); it adds
//   - which population attributes matter for each population source;
//   - keeping the origin table, destination table and origin-destination
//     matrix aligned with their lists: when a list changes, counts stay with
//     their objects, new entries start at 0, removed entries' counts go
//     (values of 0 or less are not carried over in the matrix);
//   - the warning for a table or matrix shorter than its lists (the missing
//     entries would create no agents);
//   - the building of its agent-creating drivers (through EventCompiler).

#include <memory>
#include <vector>

#include "model/events/MultiDriverEvent.h"

class SinglePopulationEvent : public MultiDriverEvent {
public:
    using MultiDriverEvent::MultiDriverEvent;
    ~SinglePopulationEvent() override;

    /// The drivers of the event's population, from its attributes, each
    /// starting with a copy of the start trigger. Refuses (zr::Exception)
    /// until the simulation engine has registered its EventCompiler.
    virtual std::vector<std::shared_ptr<EventDriver>> CreatePopulationDrivers(const Settings& settings);

    /// Event's answer, then by population source t: PopulationCount for t 0,
    /// PopulationDistribution for 1, PopulationScheduleData for 2,
    /// PopulationCountByPortal for 3 and 4, the origin table for 5, the
    /// destination table for 6, the matrix for 7, DemandWeightData when t is
    /// not 2 and the arrival type is "Weighted curve".
    bool IsAttributeInUse(const Attribute& attribute) const override;
    /// Event's check, then (for the table in use) 6009 when the table holds
    /// fewer values than its lists need.
    bool ValidateAttribute(const Attribute* attribute, IssueSet& issues) override;
    /// Event's rule, then the realignment of the tables (file comment).
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;

    /// How many values the table attribute needs: origins for the origin
    /// table, destinations for the destination table, their product for the
    /// matrix; -1 for any other attribute.
    int GetRequiredTableSize(int attributeId) const;

private:
    void RealignTables(int changedListId, const AttributeData& previous);
};
