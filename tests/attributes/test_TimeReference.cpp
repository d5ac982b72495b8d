#include "attributes/TimeReference.h"
#include "attributes/TimeReferenceEvent.h"
#include "attributes/TimeReferenceEventLookup.h"

#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "tests/support/NumberedId.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr auto Id = &qxtest::IdEndingIn;

// An event whose start is itself a time reference, as the event kinds will
// hold one; enough to exercise resolution chains and cycles.
class FakeEvent : public TimeReferenceEvent {
public:
    FakeEvent(int index, TimeReference start) : index_(index), start_(start) {}
    int GetObjectIndex() const override { return index_; }
    bool GetEventStartTime(const TimeReferenceEventLookup& events, const TimeRange& range,
                           int32_t& seconds) const override
    {
        return start_.GetFrame(&events, range, seconds);
    }
    bool FindEventCircularReference(const TimeReferenceEventLookup& events, std::vector<int>& chain) const override
    {
        return start_.FindCircularReference(&events, chain);
    }
    void SetStart(const TimeReference& start) { start_ = start; }

private:
    int index_;
    TimeReference start_;
};

class FakeProject : public TimeReferenceEventLookup {
public:
    std::map<qx::GlobalID, std::unique_ptr<FakeEvent>> events;
    std::map<qx::GlobalID, std::string> names;

    FakeEvent& AddEvent(const qx::GlobalID& id, const std::string& name, TimeReference start)
    {
        names[id] = name;
        auto& slot = events[id];
        slot = std::make_unique<FakeEvent>(static_cast<int>(events.size()), start);
        return *slot;
    }
    const TimeReferenceEvent* FindEvent(const qx::GlobalID& id) const override
    {
        const auto it = events.find(id);
        return it != events.end() ? it->second.get() : nullptr;
    }
    bool HasObject(const qx::GlobalID& id) const override { return names.count(id) != 0; }
    bool FindObjectName(const qx::GlobalID& id, std::string& name) const override
    {
        const auto it = names.find(id);
        if (it == names.end()) {
            return false;
        }
        name = it->second;
        return true;
    }
};

const qx::GlobalID kA = Id(1);
const qx::GlobalID kB = Id(2);
const qx::GlobalID kDoor = Id(9);  // an object that is not an event

TEST(TimeReference, ResolvesAgainstTheRangeAndEvents)
{
    FakeProject project;
    project.AddEvent(kA, "Arrivals", TimeReference(TimeReference::SimulationStart, 100));
    project.AddEvent(kB, "Boarding", TimeReference::MakeAfterEventStart(kA, 50));
    project.names[kDoor] = "Door";
    const TimeRange range(0, 3600);

    EXPECT_EQ(TimeReference(TimeReference::SimulationEnd, -600).GetTime(&project, range), 3000);
    EXPECT_EQ(TimeReference(TimeReference::SimulationStart, 30).GetTime(&project, TimeRange(100, 200)), 130);
    EXPECT_EQ(TimeReference::TimeReferenceAbsolute(-1).GetTime(&project, range), -1);
    EXPECT_EQ(TimeReference().GetTime(&project, range), -1);
    // Event start chains through another event: 100 + 50 + 10.
    EXPECT_EQ(TimeReference::MakeAfterEventStart(kB, 10).GetTime(&project, range), 160);
    // Event end has no resolution yet: the offset alone.
    EXPECT_EQ(TimeReference(TimeReference::ReferenceEnd, 10, kB).GetTime(&project, range), 10);

    int32_t seconds = 77;
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(kDoor, 5).GetFrame(&project, range, seconds));
    EXPECT_EQ(seconds, 0);
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(Id(42), 5).GetFrame(&project, range, seconds));
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(kA, 5).GetFrame(nullptr, range, seconds));
    // An event without a start of its own does not resolve.
    project.AddEvent(Id(3), "Unscheduled", TimeReference());
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(Id(3), 5).GetFrame(&project, range, seconds));
}

TEST(TimeReference, ValidationFindsMissingReferencesAndCycles)
{
    FakeProject project;
    FakeEvent& a = project.AddEvent(kA, "A", TimeReference(TimeReference::SimulationStart, 0));
    project.AddEvent(kB, "B", TimeReference::MakeAfterEventStart(kA, 0));
    project.names[kDoor] = "Door";

    EXPECT_FALSE(TimeReference().Validate(&project));
    EXPECT_TRUE(TimeReference(TimeReference::SimulationEnd, -5).Validate(&project));
    EXPECT_TRUE(TimeReference::MakeAfterEventStart(kB, 0).Validate(&project));
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(kDoor, 0).Validate(&project));
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(Id(42), 0).Validate(&project));
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(qx::GlobalID::Nil(), 0).Validate(&project));
    // Without a lookup only the identifier itself is checked.
    EXPECT_TRUE(TimeReference::MakeAfterEventStart(Id(42), 0).Validate(nullptr));

    // A starts after B and B after A.
    a.SetStart(TimeReference::MakeAfterEventStart(kB, 0));
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(kA, 0).Validate(&project));
    EXPECT_FALSE(TimeReference(TimeReference::ReferenceEnd, 0, kB).Validate(&project));
    std::vector<int> chain;
    EXPECT_TRUE(TimeReference::MakeAfterEventStart(kA, 0).FindCircularReference(&project, chain));
    EXPECT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain.front(), chain.back());
}

TEST(TimeReference, EqualityFollowsTheKind)
{
    EXPECT_TRUE(TimeReference(TimeReference::Unset, 5) == TimeReference(TimeReference::Unset, 9, kA));
    EXPECT_TRUE(TimeReference(TimeReference::Absolute, 5, kA) == TimeReference(TimeReference::Absolute, 5, kB));
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(kA, 5) == TimeReference::MakeAfterEventStart(kB, 5));
}

TEST(TimeReference, TextForm)
{
    const TimeReference fallback(TimeReference::SimulationStart, 1234);
    struct Case {
        const char* text;
        TimeReference expected;
    };
    const Case cases[] = {
        {"[TimeAbsolute,90]", TimeReference(TimeReference::Absolute, 90)},
        {"[timeabsolute,90]", TimeReference(TimeReference::Absolute, 90)},
        {"TimeAbsolute,90", TimeReference(TimeReference::Absolute, 90)},
        {"[TimeSimulationEnd, -600]", TimeReference(TimeReference::SimulationEnd, -600)},
        {"[TimeAbsolute,90", fallback},
        {"TimeAbsolute,90]", fallback},
        {"[", fallback},
        {"[]", fallback},
        {"", fallback},
        {"[TimeReferenceStart,5]", TimeReference::MakeAfterEventStart(qx::GlobalID::Nil(), 5)},
        {"[TimeReferenceStart,5,00000000-0000-0000-0000-000000000002]", TimeReference::MakeAfterEventStart(kB, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(TimeReference::FromText(c.text, fallback) == c.expected) << c.text;
    }
    const TimeReference nonsense = TimeReference::FromText("[Nonsense,5]", fallback);
    EXPECT_EQ(nonsense.GetKind(), TimeReference::Unset);
    EXPECT_EQ(nonsense.GetOffset(), 0);

    EXPECT_EQ(TimeReference(TimeReference::SimulationEnd, -600).ToText(), "[TimeSimulationEnd,-600]");
    EXPECT_EQ(TimeReference::MakeAfterEventStart(kB, 5).ToText(),
              "[TimeReferenceStart,5,00000000-0000-0000-0000-000000000002]");
    EXPECT_EQ(TimeReference().ToText(), "[invalid]");
}

TEST(TimeReference, XmlFormAndDescriptions)
{
    xml::Group group("Start");
    const TimeReference written(TimeReference::ReferenceEnd, -3725, kB);
    ASSERT_TRUE(written.WriteXml(&group));
    EXPECT_EQ(group.GetElement("TimeInSeconds", true)->GetValue(), "-01:02:05");
    TimeReference read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetObject(), kB);

    xml::Group noType("Start");
    noType.AddElement(std::make_unique<xml::Element>("TimeInSeconds", "00:00:30"));
    ASSERT_TRUE(read.ReadXml(&noType));
    EXPECT_EQ(read.GetKind(), TimeReference::Unset);
    EXPECT_FALSE(read.ReadXml(nullptr));
    EXPECT_FALSE(written.WriteXml(nullptr));

    FakeProject project;
    project.AddEvent(kA, "Arrivals", TimeReference(TimeReference::SimulationStart, 0));
    EXPECT_EQ(TimeReference(TimeReference::SimulationStart, 300).GetDescription(nullptr),
              "Simulation start + 00:05:00");
    EXPECT_EQ(TimeReference::TimeReferenceAbsolute(90).GetDescription(nullptr), "00:01:30");
    EXPECT_EQ(TimeReference::MakeAfterEventStart(kA, 30).GetDescription(&project), "Arrivals Event start + 00:00:30");
    EXPECT_EQ(TimeReference::MakeAfterEventStart(kA, 30).GetDescription(nullptr), "<event> Event start + 00:00:30");
    EXPECT_EQ(TimeReference().GetDescription(nullptr), "<invalid>");
}

}  // namespace
