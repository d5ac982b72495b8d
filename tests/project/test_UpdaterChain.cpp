// The update chain: a hand-written document of an older layout brought up to
// the current one by steps defined here, in every stored form; which steps
// run and in what order; a failing step named; the built-in chain.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Log.h"
#include "core/VersionText.h"
#include "core/GlobalIDText.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/issues/IssueSet.h"
#include "project/QXProjectData.h"
#include "tests/project/ProjectFormFixtures.h"
#include "tests/support/ExpectMessage.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace formtest;

// A project of layout 9.0.0.0 as that release wrote it: the root "DataRoot",
// the count of a token under its old key "AttrTokenCount", and "AttrEnabled"
// stored as the text "yes" or "no".
const char* const kOldProject = R"(<?xml version="1.0" encoding="UTF-8"?>
<DataRoot FormatVersion="1.1.0.0" ContentVersion="9.0.0.0" RuntimeVersion="9.0.0.0">
  <Objects>
    <Gate>
      <Attributes>
        <AttrTokenCount><Data v="7" t="1"/><Type v="DataTypeInt" t="3"/></AttrTokenCount>
        <AttrEnabled><Data v="yes" t="3"/><Type v="DataTypeString" t="3"/></AttrEnabled>
      </Attributes>
      <GlobalID v="42000000-0000-0000-0000-000000000001" t="3"/>
      <ID v="0" t="1"/>
      <Name v="Gate" t="3"/>
      <ObjectSubType v="Token" t="3"/>
      <ObjectType v="Token" t="3"/>
    </Gate>
    <Hall>
      <Attributes>
        <AttrTokenCount><Data v="2" t="1"/><Type v="DataTypeInt" t="3"/></AttrTokenCount>
        <AttrEnabled><Data v="no" t="3"/><Type v="DataTypeString" t="3"/></AttrEnabled>
      </Attributes>
      <GlobalID v="42000000-0000-0000-0000-000000000002" t="3"/>
      <ID v="1" t="1"/>
      <Name v="Hall" t="3"/>
      <ObjectSubType v="Token" t="3"/>
      <ObjectType v="Token" t="3"/>
    </Hall>
  </Objects>
  <Settings><Attributes/></Settings>
</DataRoot>
)";

// A step defined by the test: records that it ran and the version it saw,
// optionally stamps, then rewrites.
class TestStep : public XmlProjectDataUpdater {
public:
    TestStep(int major, int minor, int patch, bool stamps, std::vector<std::string>* log,
             std::function<void(xml::Document*)> rewrite = nullptr)
        : XmlProjectDataUpdater(major, minor, patch), stamps(stamps), log(log), rewrite(std::move(rewrite))
    {
    }
    void Update(xml::Document* document, IssueSet& issues) override
    {
        log->push_back(FormatPackedVersion(version) + " saw " + document->GetContentVersion());
        if (stamps)
            XmlProjectDataUpdater::Update(document, issues);
        if (rewrite)
            rewrite(document);
    }

private:
    bool stamps;
    std::vector<std::string>* log;
    std::function<void(xml::Document*)> rewrite;
};

// 9.0.1 renames the count's key; 9.5.0 turns the flags' texts into booleans;
// 11.8.11 sets the seed in the settings. 8.0.0 lies below the document.
XmlProjectData::UpdaterChain MakeChain(std::vector<std::string>* log)
{
    XmlProjectData::UpdaterChain chain;
    // Handed over out of order: the chain sorts by version.
    chain.push_back(std::make_unique<TestStep>(11, 8, 11, false, log, [](xml::Document* document) {
        ProjectDataUpdater::AddIntAttribute(
            ProjectDataUpdater::FindGroup(ProjectDataUpdater::GetSettingsGroup(document), "Attributes"),
            "AttrSettingsRandomSeed", 42);
    }));
    chain.push_back(std::make_unique<TestStep>(8, 0, 0, true, log));
    chain.push_back(std::make_unique<TestStep>(9, 0, 1, true, log, [](xml::Document* document) {
        std::vector<xml::Group*> tokens;
        ProjectDataUpdater::FindObjectsOfType(document, "Token", tokens);
        for (xml::Group* token : tokens)
            ProjectDataUpdater::RenameGroup(ProjectDataUpdater::FindGroup(token, "Attributes"), "AttrTokenCount",
                                            "AttrQueryMapEvalCount");
    }));
    chain.push_back(std::make_unique<TestStep>(9, 5, 0, false, log, [](xml::Document* document) {
        std::vector<xml::Group*> tokens;
        ProjectDataUpdater::FindObjectsOfType(document, "Token", tokens);
        for (xml::Group* token : tokens) {
            std::vector<xml::Group*> texts;
            ProjectDataUpdater::FindObjectAttributesOfType(token, "DataTypeString", texts);
            for (xml::Group* attribute : texts) {
                if (attribute->GetName() != "AttrEnabled")
                    continue;
                const bool on = attribute->GetElement("Data", true)->GetValue() == "yes";
                ProjectDataUpdater::AddBoolAttribute(ProjectDataUpdater::FindGroup(token, "Attributes"),
                                                     "AttrEnabled", on);
            }
        }
    }));
    return chain;
}

// What opening a stored form with the chain above left behind.
struct Opened {
    std::vector<std::string> log;
    ObjectDB db;
    Settings settings;
    IssueSet issues;
};

void OpenWithTestChain(XmlProjectData& data, Opened& opened)
{
    data.SetUpdaterChain(MakeChain(&opened.log));
    data.Open(opened.db, opened.settings, opened.issues);
}

void ExpectUpdatedProject(const ObjectDB& db, const Settings& settings)
{
    ASSERT_EQ(db.GetObjectCount(), 2);
    const SimObject* gate = db.GetObjectByName("Gate");
    const SimObject* hall = db.GetObjectByName("Hall");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(gate->FindAttribute(simobjecttest::CountId())->GetData().GetInt(), 7);
    EXPECT_EQ(hall->FindAttribute(simobjecttest::CountId())->GetData().GetInt(), 2);
    EXPECT_TRUE(gate->IsEnabled());
    EXPECT_FALSE(hall->IsEnabled());
    EXPECT_EQ(Seed(settings), 42);
}

const std::vector<std::string> kStepsRun = {"9.0.1.0 saw 9.0.0.0", "9.5.0.0 saw 9.0.1.0", "11.8.11.0 saw 9.0.1.0"};

TEST(UpdaterChain, OlderDocumentIsBroughtUpToDateInEveryForm)
{
    for (Form form : {Form::Text, Form::Zipped, Form::Locked}) {
        SCOPED_TRACE(FormName(form));
        const ByteList bytes = Encode(form, kOldProject);
        auto reader = MakeForm(form, bytes);
        Opened opened;
        OpenWithTestChain(*reader, opened);
        ExpectUpdatedProject(opened.db, opened.settings);
        // Only the steps above the document's version ran, in version order,
        // each seeing the stamp that the stamping steps before it left.
        EXPECT_EQ(opened.log, kStepsRun);
        EXPECT_EQ(reader->GetContentVersion(), 0x09000000u);
        EXPECT_TRUE(opened.issues.IsEmpty());
    }
    // The text form keeps what it was handed: the update ran on a copy.
    StringXmlProjectData text(kOldProject, CreateTestObject);
    Opened opened;
    OpenWithTestChain(text, opened);
    EXPECT_EQ(text.GetText(), kOldProject);
}

TEST(UpdaterChain, ProjectFileIsUpdatedAndEachStepLogged)
{
    qxtest::TempFolder folder("qx_updaterchain");
    const std::string path = folder.File("old.qx");
    {
        std::ofstream out(path, std::ios::binary);
        out << kOldProject;
    }
    QXProjectData data(path, CreateTestObject);
    qxtest::GlobalLogCapture capture(zr::kLogVerbose);
    Opened opened;
    OpenWithTestChain(data, opened);
    ExpectUpdatedProject(opened.db, opened.settings);
    const std::string lines = capture.Text();
    const std::size_t first = lines.find("Upgrading project data to 9.0.1");
    const std::size_t second = lines.find("Upgrading project data to 9.5\n");
    const std::size_t third = lines.find("Upgrading project data to 11.8.11");
    EXPECT_NE(first, std::string::npos) << lines;
    EXPECT_LT(first, second) << lines;
    EXPECT_LT(second, third) << lines;
    EXPECT_EQ(lines.find("Upgrading project data to 8"), std::string::npos) << lines;
}

TEST(UpdaterChain, CurrentDocumentRunsNoStep)
{
    ObjectDB stored;
    ASSERT_TRUE(stored.AddObject(std::make_shared<simobjecttest::Token>(qx::GlobalID(), -1, "Gate")));
    for (Form form : {Form::Text, Form::Zipped, Form::Locked}) {
        SCOPED_TRACE(FormName(form));
        auto reader = MakeForm(form, Save(form, stored, Settings()));
        Opened opened;
        OpenWithTestChain(*reader, opened);
        EXPECT_TRUE(opened.log.empty());
        EXPECT_NE(opened.db.GetObjectByName("Gate"), nullptr);
    }
}

TEST(UpdaterChain, FailingStepIsNamedAndChangesNothing)
{
    for (Form form : {Form::Text, Form::Zipped, Form::Locked}) {
        SCOPED_TRACE(FormName(form));
        auto reader = MakeForm(form, Encode(form, kOldProject));
        std::vector<std::string> log;
        XmlProjectData::UpdaterChain chain = MakeChain(&log);
        // A step that requires a group the document lacks, as the xml layer
        // refuses it.
        chain.push_back(std::make_unique<TestStep>(10, 0, 0, false, &log, [](xml::Document* document) {
            document->GetRoot()->GetGroup("Workbenches", true);
        }));
        reader->SetUpdaterChain(std::move(chain));

        ObjectDB db;
        ASSERT_TRUE(db.AddObject(std::make_shared<simobjecttest::Token>(qx::GlobalID(), -1, "Kept")));
        Settings settings;
        settings.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(4321);
        IssueSet issues;
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { reader->Open(db, settings, issues); },
                                              "Upgrading project data to 10 failed: "));
        EXPECT_EQ(db.GetObjectCount(), 1);
        EXPECT_NE(db.GetObjectByName("Kept"), nullptr);
        EXPECT_EQ(Seed(settings), 4321);
        // The steps before it ran; none after it.
        EXPECT_EQ(log, (std::vector<std::string>{kStepsRun[0], kStepsRun[1], "10.0.0.0 saw 9.0.1.0"}));
    }
}

TEST(UpdaterChain, NewerDocumentIsRefusedBeforeAnyStep)
{
    std::vector<std::string> log;
    StringXmlProjectData data;
    data.SetUpdaterChain(MakeChain(&log));
    xml::Document document;
    document.CreateRoot("Project");
    document.SetContentVersion("11.8.15.0");
    IssueSet issues;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { data.UpdateDocument(&document, issues); },
                                          "Project is of a newer version 11.8.15.0"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(document.GetContentVersion(), "11.8.15.0");
}

TEST(UpdaterChain, StepsCompareVersionsByTheirPackedParts)
{
    const XmlProjectDataUpdater step(7, 0, 1);
    EXPECT_EQ(step.version, 0x07000100u);
    EXPECT_EQ(XmlProjectDataUpdater(7, 0, 257).version, 0x07000100u);  // parts keep their low 8 bits
    struct Case {
        const char* contentVersion;
        bool applies;
    };
    for (const Case& c : std::vector<Case>{{"7.0.0.0", true},
                                           {"7.0.0.255", true},
                                           {"7.0.1", false},  // three parts read as 7.0.1.0
                                           {"7.0.257", false},
                                           {"7.0.1.1", false},
                                           {"6.x.9", true},  // an unreadable part reads 0
                                           {"", true}}) {
        SCOPED_TRACE(c.contentVersion);
        xml::Document document;
        document.SetContentVersion(c.contentVersion);
        EXPECT_EQ(step.AppliesTo(&document), c.applies);
    }
    EXPECT_FALSE(step.AppliesTo(nullptr));

    // The base Update only stamps.
    xml::Document document;
    document.SetContentVersion("6.0.0.0");
    IssueSet issues;
    XmlProjectDataUpdater(8, 9, 14).Update(&document, issues);
    EXPECT_EQ(document.GetContentVersion(), "8.9.14.0");
}

TEST(UpdaterChain, BuiltInChainCoversEveryLayoutChangeAndRefusesOlderFilesForNow)
{
    const XmlProjectData::UpdaterChain chain = XmlProjectData::BuildUpdaterChain();
    ASSERT_EQ(chain.size(), 93u);
    EXPECT_EQ(chain.front()->version, 0x07000100u);
    EXPECT_EQ(chain.back()->version, kProjectContentVersion);
    for (std::size_t at = 1; at < chain.size(); ++at)
        EXPECT_LT(chain[at - 1]->version, chain[at]->version) << at;

    // The rewrites of the steps are not part of this build: an older file is
    // refused by name rather than misread.
    StringXmlProjectData data(kOldProject, CreateTestObject);
    ObjectDB db;
    Settings settings;
    IssueSet issues;
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { data.Open(db, settings, issues); },
        "Upgrading project data to 9.0.1 failed: This update step is not available in this build."));
    EXPECT_EQ(db.GetObjectCount(), 0);
}

}  // namespace
