#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/events/EventAttr.h"
#include "model/issues/IssueSet.h"
#include "model/triggers/BeginTrigger.h"
#include "model/triggers/DurationTrigger.h"
#include "model/triggers/EndTrigger.h"
#include "model/triggers/FrameDelayTrigger.h"
#include "model/triggers/NeverTrigger.h"
#include "model/triggers/NotTrigger.h"
#include "model/triggers/ReadTrigger.h"
#include "model/triggers/RepeatTrigger.h"
#include "model/triggers/ScheduledTrigger.h"
#include "model/triggers/SecondsDelayAfterTrigger.h"
#include "model/triggers/SecondsDelayBeforeTrigger.h"
#include "model/triggers/StoredTrigger.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/TriggerAttributeData.h"
#include "model/triggers/WhileTrigger.h"
#include "project/QXProjectData.h"
#include "tests/model/events/EventFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

std::shared_ptr<Trigger> At(int seconds)
{
    return std::shared_ptr<Trigger>(TimeTrigger::Absolute(seconds));
}

// One trigger of every kind this build runs, most of them nested.
std::vector<std::shared_ptr<Trigger>> EveryBuiltKind()
{
    std::vector<std::shared_ptr<Trigger>> kinds;
    auto never = std::make_shared<NeverTrigger>();
    never->SetCooldownSeconds(5);
    kinds.push_back(never);
    kinds.push_back(At(120));
    kinds.push_back(std::shared_ptr<Trigger>(TimeTrigger::SimulationEnd(-30)));
    kinds.push_back(std::make_shared<BeginTrigger>(std::make_shared<NotTrigger>(At(10))));
    kinds.push_back(std::make_shared<EndTrigger>(At(20)));
    kinds.push_back(std::make_shared<WhileTrigger>(At(30)));
    kinds.push_back(std::make_shared<DurationTrigger>(At(40), 15));
    kinds.push_back(std::make_shared<SecondsDelayBeforeTrigger>(At(50), 7));
    kinds.push_back(std::make_shared<SecondsDelayAfterTrigger>(At(60), 8));
    kinds.push_back(std::make_shared<FrameDelayTrigger>(At(70), 12, 0.25));
    kinds.push_back(std::make_shared<RepeatTrigger>(At(80), 4, 90));
    kinds.push_back(std::make_shared<RepeatTrigger>(At(80), -1, 30));
    kinds.push_back(std::make_shared<ScheduledTrigger>(
        std::make_shared<DurationTrigger>(At(0), 3), std::vector<int32_t>{0, 30, 90}));
    return kinds;
}

TEST(TriggerXmlTest, EveryBuiltKindReadsBackAsWritten)
{
    for (const std::shared_ptr<Trigger>& trigger : EveryBuiltKind()) {
        trigger->SetCooldownSeconds(trigger->GetCooldownSeconds() + 2);
        xml::Group group("Trigger");
        ASSERT_TRUE(trigger->WriteXml(&group));
        EXPECT_EQ(ReadTriggerType(&group), trigger->GetType());
        const std::unique_ptr<Trigger> back = ReadTrigger(&group);
        ASSERT_NE(back, nullptr) << trigger->GetTypeText();
        EXPECT_EQ(back->GetType(), trigger->GetType());
        EXPECT_EQ(dynamic_cast<StoredTrigger*>(back.get()), nullptr) << trigger->GetTypeText();
        EXPECT_TRUE(back->Equals(*trigger)) << trigger->GetTypeText();
    }
}

TEST(TriggerXmlTest, StoredFormsOfTheElements)
{
    xml::Group frames("Trigger");
    FrameDelayTrigger(At(1), 3, 0.2).WriteXml(&frames);
    EXPECT_EQ(frames.GetElement("FrameLength", true)->GetValue(), "0.200000");
    EXPECT_EQ(frames.GetElement("FrameDelay", true)->GetValue(), "3");
    EXPECT_EQ(frames.GetGroup("TargetTrigger", true)->GetElement("TriggerType", true)->GetValue(), "TriggerTimeAbsolute");
    frames.RemoveNode("FrameLength");
    EXPECT_DOUBLE_EQ(dynamic_cast<FrameDelayTrigger&>(*ReadTrigger(&frames)).GetFrameLength(), 0.2);

    xml::Group scheduled("Trigger");
    ScheduledTrigger(At(1), {0, 30, 90}).WriteXml(&scheduled);
    EXPECT_EQ(scheduled.GetElement("TimesInSeconds", true)->GetValue(), "[0,30,90]");
    scheduled.RemoveNode("TimesInSeconds");
    scheduled.AddElement(std::make_unique<xml::Element>("TimesInSeconds", "[5,x,7]"));
    EXPECT_EQ(dynamic_cast<ScheduledTrigger&>(*ReadTrigger(&scheduled)).GetOffsets(), (std::vector<int32_t>{5, 0, 7}));
    // Without offsets it does not load, and an owner reading it as its target
    // falls back to a trigger that never fires.
    scheduled.RemoveNode("TimesInSeconds");
    scheduled.AddElement(std::make_unique<xml::Element>("TimesInSeconds", "[]"));
    EXPECT_EQ(ReadTrigger(&scheduled), nullptr);
    xml::Group outer("Trigger");
    WhileTrigger().WriteXml(&outer);
    outer.RemoveNode("TargetTrigger");
    outer.AddGroupNode("TargetTrigger", scheduled.Clone());
    const std::unique_ptr<Trigger> whenever = ReadTrigger(&outer);
    ASSERT_NE(whenever, nullptr);
    EXPECT_EQ(dynamic_cast<WhileTrigger&>(*whenever).GetTargetTrigger()->GetType(), Trigger::TriggerNever);

    xml::Group repeat("Trigger");
    RepeatTrigger(At(1), 4, 90).WriteXml(&repeat);
    repeat.RemoveNode("RepeatCount");
    repeat.RemoveNode("PeriodInSeconds");
    const std::unique_ptr<Trigger> defaults = ReadTrigger(&repeat);
    EXPECT_EQ(dynamic_cast<RepeatTrigger&>(*defaults).GetRepeatCount(), -1);
    EXPECT_EQ(dynamic_cast<RepeatTrigger&>(*defaults).GetPeriodSeconds(), 60);

    // A negative duration is kept as stored.
    xml::Group duration("Trigger");
    DurationTrigger(At(1), -5).WriteXml(&duration);
    EXPECT_EQ(dynamic_cast<DurationTrigger&>(*ReadTrigger(&duration)).GetDurationSeconds(), -5);

    xml::Group none("Trigger");
    none.AddElement(std::make_unique<xml::Element>("TriggerType", "TriggerSometimes"));
    EXPECT_EQ(ReadTriggerType(&none), -1);
    EXPECT_EQ(ReadTriggerType(nullptr), -1);
}

// The journey's stored start trigger in a saved project.
std::string JourneyStart(const std::string& file)
{
    const std::size_t from = file.find("<AttrEventStartTrigger>", file.find("<Journey>"));
    const std::size_t to = file.find("</AttrEventStartTrigger>", from);
    return from != std::string::npos && to != std::string::npos ? file.substr(from, to - from) : std::string();
}

struct TriggerFileFixture : eventtest::EventFixture {
    // Saves the project and opens it again into `back`.
    void SaveAndReopen()
    {
        QXProjectData(path).Save(db, settings);
        IssueSet issues;
        QXProjectData(path).Open(back, backSettings, issues);
        EXPECT_TRUE(issues.IsEmpty());
    }
    const Trigger* ReopenedStart()
    {
        const SimObject* journeyBack = back.GetObjectById(journey->GetGlobalID());
        return journeyBack != nullptr ? GetTrigger(journeyBack->GetAttributeData(EventAttr::StartTrigger::TypeId()))
                                      : nullptr;
    }

    qxtest::TempFolder folder{"qx_triggers"};
    std::string path = folder.File("triggers.qxp");
    ObjectDB back;
    Settings backSettings;
};

TEST_F(TriggerFileFixture, EveryBuiltKindComesBackFromAProjectFile)
{
    for (const std::shared_ptr<Trigger>& trigger : EveryBuiltKind()) {
        ASSERT_TRUE(SetTriggerValue(Attr(*journey, EventAttr::StartTrigger::TypeId()), trigger.get()));
        back.Clear();
        SaveAndReopen();
        const Trigger* start = ReopenedStart();
        ASSERT_NE(start, nullptr) << trigger->GetTypeText();
        EXPECT_TRUE(start->Equals(*trigger)) << trigger->GetTypeText();
    }
}

TEST_F(TriggerFileFixture, AStoredKindInsideABuiltOneSurvivesASave)
{
    // The journey starts at the beginning of a gate state, a kind this build
    // keeps as stored.
    ASSERT_TRUE(SetTriggerValue(Attr(*journey, EventAttr::StartTrigger::TypeId()), BeginTrigger(At(0)).Clone().get()));
    QXProjectData(path).Save(db, settings);
    std::string text = qxtest::ReadFile(path);
    const std::size_t at = text.find("TriggerTimeAbsolute", text.find("<Journey>"));
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::string("TriggerTimeAbsolute").size(), "TriggerGateState");
    const std::size_t element = text.rfind('<', at);
    text.insert(element, "<GateState v=\"GateOpen\" t=\"3\"/>");
    qxtest::WriteFile(path, text);

    IssueSet issues;
    QXProjectData(path).Open(back, backSettings, issues);
    EXPECT_TRUE(issues.IsEmpty());
    const auto* begin = dynamic_cast<const BeginTrigger*>(ReopenedStart());
    ASSERT_NE(begin, nullptr);
    EXPECT_NE(dynamic_cast<const StoredTrigger*>(begin->GetTargetTrigger().get()), nullptr);

    const std::string again = folder.File("again.qxp");
    QXProjectData(again).Save(back, backSettings);
    const std::string saved = qxtest::ReadFile(again);
    const std::string stored = JourneyStart(saved);
    EXPECT_NE(stored.find("<GateState v=\"GateOpen\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("TriggerGateState"), std::string::npos) << stored;
    EXPECT_NE(stored.find("<TimeReference>"), std::string::npos) << stored;

    // And the next save writes the same again.
    ObjectDB third;
    Settings thirdSettings;
    QXProjectData(again).Open(third, thirdSettings, issues);
    const std::string last = folder.File("last.qxp");
    QXProjectData(last).Save(third, thirdSettings);
    EXPECT_EQ(JourneyStart(qxtest::ReadFile(last)), stored);
}

}  // namespace
