// Each stored form of the project document: saved and reopened, recognised
// from its bytes, and refused with nothing changed when it is newer, cut off,
// damaged, locked with another key or would inflate beyond the cap.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/VersionText.h"
#include "attributes/Attribute.h"
#include "core/CompressedBuffer.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "project/Project.h"
#include "model/issues/ProjectIssue.h"
#include "project/ProjectTextLimit.h"
#include "project/QXProjectData.h"
#include "project/StoredProjectForm.h"
#include "tests/model/ScenarioKinds.h"
#include "tests/project/ProjectFormFixtures.h"
#include "tests/support/ExpectMessage.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace formtest;
using simobjecttest::Token;

const std::vector<Form> kForms = {Form::Text, Form::Zipped, Form::Locked};

class StoredForms : public ::testing::Test {
protected:
    StoredForms()
    {
        gate = std::make_shared<Token>(qx::GlobalID(), -1, "Gate");
        gate->FindAttributeForUpdate(simobjecttest::CountId())->SetValue(7);
        hall = std::make_shared<Token>(qx::GlobalID(), -1, "Main Hall, east");
        EXPECT_TRUE(db.AddObject(gate));
        EXPECT_TRUE(db.AddObject(hall));
        settings.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(99);
    }

    // What a refused open must leave alone: a database and settings in use.
    struct InUse {
        InUse()
        {
            EXPECT_TRUE(db.AddObject(std::make_shared<Token>(qx::GlobalID(), -1, "Kept")));
            settings.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(4321);
        }
        void ExpectUntouched() const
        {
            EXPECT_EQ(db.GetObjectCount(), 1);
            EXPECT_NE(db.GetObjectByName("Kept"), nullptr);
            EXPECT_EQ(Seed(settings), 4321);
        }
        ObjectDB db;
        Settings settings;
        IssueSet issues;
    };

    void ExpectSameProject(const ObjectDB& back, const Settings& backSettings) const
    {
        ASSERT_EQ(back.GetObjectCount(), 2);
        for (const SimObject* original : {static_cast<const SimObject*>(gate.get()), static_cast<const SimObject*>(hall.get())}) {
            SCOPED_TRACE(original->GetName());
            const SimObject* copy = back.GetObjectByName(original->GetName());
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->GetIndex(), original->GetIndex());
            EXPECT_EQ(copy->GetGlobalID(), original->GetGlobalID());
            EXPECT_TRUE(copy->Equals(original));
        }
        EXPECT_EQ(Seed(backSettings), 99);
    }

    ObjectDB db;
    Settings settings;
    std::shared_ptr<Token> gate;
    std::shared_ptr<Token> hall;
};

TEST_F(StoredForms, EachFormSavesAndReopensTheSameProject)
{
    for (Form form : kForms) {
        SCOPED_TRACE(FormName(form));
        const ByteList bytes = Save(form, db, settings);
        ASSERT_FALSE(bytes.empty());
        if (form == Form::Zipped) {
            EXPECT_EQ(bytes[0], 0x78);
            EXPECT_EQ(bytes[1], 0xDA);
        }
        // The writer's bytes are the documented layering over the text.
        EXPECT_NE(Decode(form, bytes).find("ContentVersion=\"" + FormatPackedVersion(kProjectContentVersion) + "\""),
                  std::string::npos);

        // Known form, and recognised from the bytes alone.
        std::vector<std::unique_ptr<XmlProjectData>> readers;
        readers.push_back(MakeForm(form, bytes));
        readers.push_back(MakeStoredProjectData(bytes, CreateTestObject));
        for (const auto& reader : readers) {
            EXPECT_EQ(reader->GetStoredForm(), static_cast<int>(form));
            InUse target;
            reader->Open(target.db, target.settings, target.issues);
            ExpectSameProject(target.db, target.settings);
            EXPECT_TRUE(target.issues.IsEmpty());
            EXPECT_EQ(reader->GetContentVersion(), kProjectContentVersion);
        }
    }
    // Locked bytes hide the text: not even the root name shows.
    const ByteList locked = Save(Form::Locked, db, settings);
    EXPECT_EQ(std::string(locked.begin(), locked.end()).find("Gate"), std::string::npos);
}

TEST_F(StoredForms, ProjectFileSavesAndReopens)
{
    qxtest::TempFolder folder("qx_storedforms");
    const std::string path = folder.File("project.qx");
    QXProjectData(path).Save(db, settings);
    QXProjectData data(path, CreateTestObject);
    EXPECT_EQ(data.GetStoredForm(), 3);
    InUse target;
    data.Open(target.db, target.settings, target.issues);
    ExpectSameProject(target.db, target.settings);
}

TEST(LockedCharacterExchangeTest, AppliedTwiceRestoresTheText)
{
    for (const std::string& text : {std::string(), std::string("short"), std::string("exactly 11."),
                                   std::string("<Project a=\"1\"/> and a tail of 5"), std::string(1000, 'x') + "yz"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ExchangeLockedCharacters(ExchangeLockedCharacters(text)), text);
    }
    EXPECT_EQ(ExchangeLockedCharacters("0123456789"), "0123456789");  // shorter than a block
    EXPECT_NE(ExchangeLockedCharacters("0123456789A"), "0123456789A");
}

TEST_F(StoredForms, NewerVersionIsRefusedInEveryFormBeforeAnythingChanges)
{
    const std::string stamp = "ContentVersion=\"" + FormatPackedVersion(kProjectContentVersion) + "\"";
    for (Form form : kForms) {
        SCOPED_TRACE(FormName(form));
        std::string text = Decode(form, Save(form, db, settings));
        ASSERT_NE(text.find(stamp), std::string::npos);
        text.replace(text.find(stamp), stamp.size(), "ContentVersion=\"11.8.15.0\"");

        auto reader = MakeForm(form, Encode(form, text));
        InUse target;
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { reader->Open(target.db, target.settings, target.issues); },
                                              "File was saved as a newer version 11.8.15.0"));
        target.ExpectUntouched();
        ASSERT_EQ(target.issues.GetCount(), 1);
        EXPECT_EQ(target.issues.GetIssues()[0]->GetCode(), ProjectIssue::S_NewerVersion);
        EXPECT_EQ(reader->GetContentVersion(), 0x0B080F00u);
    }
}

TEST_F(StoredForms, TruncatedOrDamagedBytesAreRefusedWithTheirReason)
{
    struct Case {
        Form form;
        const char* what;
        ByteList (*spoil)(ByteList);
        const char* message;
    };
    const auto cut = [](ByteList bytes) {
        bytes.resize(bytes.size() / 2);
        return bytes;
    };
    const auto flip = [](ByteList bytes) {
        for (std::size_t at = bytes.size() / 3; at < bytes.size() / 3 + 16; ++at)
            bytes[at] ^= 0x5A;
        return bytes;
    };
    const auto empty = [](ByteList) { return ByteList(); };
    const std::vector<Case> cases = {
        {Form::Zipped, "cut in half", cut,
         "The stored project could not be decompressed: The compressed data is truncated"},
        {Form::Zipped, "bytes flipped", flip, "The stored project could not be decompressed: "},
        {Form::Zipped, "empty", empty, "The stored project could not be decompressed: there are no bytes"},
        // Scrambling depends on the length, so a cut also garbles the start.
        {Form::Locked, "cut in half", cut, "The locked project could not be unlocked: The compressed data is "},
        {Form::Locked, "bytes flipped", flip, "The locked project could not be unlocked: "},
        {Form::Locked, "empty", empty, "The locked project could not be unlocked: there are no bytes"},
        // Text cut off inside the tree: the parser names the problem.
        {Form::Text, "cut in half", cut, "Unable to open/parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(FormName(c.form)) + ", " + c.what);
        auto reader = MakeForm(c.form, c.spoil(Save(c.form, db, settings)));
        InUse target;
        // The project's own check refuses it too, so Open never clears.
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { reader->Check(target.issues); }, c.message));
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { reader->Open(target.db, target.settings, target.issues); },
                                              c.message));
        target.ExpectUntouched();
    }
}

TEST_F(StoredForms, LockedBytesNeedTheKeyThatWroteThem)
{
    const ByteList bytes = Save(Form::Locked, db, settings);
    const std::string key = GetLockedFormKey();
    SetLockedFormKey("another key of ours");
    LockedXmlProjectData other(bytes, CreateTestObject);
    SetLockedFormKey(key);
    InUse target;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { other.Open(target.db, target.settings, target.issues); },
                                          "The locked project could not be unlocked: "));
    target.ExpectUntouched();
}

TEST_F(StoredForms, InflatingStopsAtTheCap)
{
    // A few kilobytes that stand for megabytes: a valid project padded with
    // a long run of blanks, as a hostile file would be built.
    std::string text = Decode(Form::Text, Save(Form::Text, db, settings));
    text.insert(text.find("<Objects>"), std::string(8u << 20, ' '));
    const std::size_t before = GetMaxProjectTextSize();
    EXPECT_EQ(before, kMaxInflatedSize);
    SetMaxProjectTextSize(1u << 20);
    for (Form form : {Form::Zipped, Form::Locked}) {
        SCOPED_TRACE(FormName(form));
        const ByteList bytes = Encode(form, text);
        EXPECT_LT(bytes.size(), 64u << 10);
        auto reader = MakeForm(form, bytes);
        InUse target;
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { reader->Open(target.db, target.settings, target.issues); },
                                              "The compressed data inflates to more than 1048576"));
        target.ExpectUntouched();
    }
    SetMaxProjectTextSize(before);
    // Under the default cap the same bytes open.
    auto reader = MakeForm(Form::Zipped, Encode(Form::Zipped, text));
    InUse target;
    reader->Open(target.db, target.settings, target.issues);
    ExpectSameProject(target.db, target.settings);
    EXPECT_THROW(SetMaxProjectTextSize(0), zr::Exception);
}

TEST_F(StoredForms, RefusedFormLeavesTheOpenProjectAsItWas)
{
    Project project;
    project.New();
    const int objectsBefore = project.GetObjectDB()->GetObjectCount();
    ASSERT_TRUE(project.GetObjectDB()->AddObject(std::make_shared<Token>(qx::GlobalID(), -1, "Kept")));

    std::string text = Decode(Form::Zipped, Save(Form::Zipped, db, settings));
    text.resize(text.size() - 40);  // the end of the document is missing
    ZippedXmlProjectData data(DeflateText(text), CreateTestObject);
    IssueSet issues;
    EXPECT_THROW(project.Open(data, issues), zr::Exception);
    EXPECT_TRUE(project.IsOpen());
    EXPECT_EQ(project.GetObjectDB()->GetObjectCount(), objectsBefore + 1);
    EXPECT_NE(project.GetObjectDB()->GetObjectByName("Kept"), nullptr);

    // The intact form opens and replaces it.
    ZippedXmlProjectData good(Save(Form::Zipped, db, settings), CreateTestObject);
    project.Open(good, issues);
    EXPECT_EQ(project.GetObjectDB()->GetObjectByName("Kept"), nullptr);
    EXPECT_NE(project.GetObjectDB()->GetObjectByName("Main Hall, east"), nullptr);
}

TEST_F(StoredForms, NameTakenByAnotherObjectOfTheFileIsReported)
{
    // A hand-edited file: two objects carry the name "Gate".
    std::string text = Decode(Form::Text, Save(Form::Text, db, settings));
    const std::string hallName = "<Name v=\"Main Hall, east\"";
    ASSERT_NE(text.find(hallName), std::string::npos);
    text.replace(text.find(hallName), hallName.size(), "<Name v=\"Gate\"");
    StringXmlProjectData data(text, CreateTestObject);
    InUse target;
    data.Open(target.db, target.settings, target.issues);
    ASSERT_EQ(target.db.GetObjectCount(), 2);
    const SimObject* renamed = target.db.GetObjectByIndex(hall->GetIndex());
    ASSERT_NE(renamed, nullptr);
    EXPECT_NE(renamed->GetName(), "Gate");
    ASSERT_EQ(target.issues.GetCount(), 1);
    const Issue& issue = *target.issues.GetIssues()[0];
    EXPECT_EQ(issue.GetCode(), ProjectIssue::S_ObjectRenamedOnLoad);
    EXPECT_EQ(issue.GetLevel(), Issue::WARNING);
    const CompiledIssue record = issue.Compile(nullptr);
    EXPECT_EQ(record.description, "Another object of the project file is named Gate, so this object is now named " +
                                      renamed->GetName() + ". References by name may need to be checked.");
}

TEST(StoredFormsTexts, TextListsWithSeparatorsAndBracketsComeBackWhole)
{
    // Names of places hold commas; unquoted, one would come back as two.
    const std::vector<std::string> texts = {"Main Hall, east", "[Platform 2]", "\"quoted\"", " padded ", "", "a,b,c"};
    ObjectDB db;
    auto probe = std::make_shared<scenario::Sampler>();
    probe->SetName("Probe");
    ASSERT_TRUE(db.AddObject(probe));
    ASSERT_TRUE(probe->FindAttributeForUpdate(scenario::TextList::TypeId())
                    ->SetData(StringVectorAttributeData(texts)));
    const auto create = [](const std::string& kind, const std::string&) -> std::unique_ptr<SimObject> {
        if (kind == GetObjectTypeIdentifier(SimObjectScript))
            return std::make_unique<scenario::Sampler>();
        return nullptr;
    };
    for (Form form : kForms) {
        SCOPED_TRACE(FormName(form));
        auto reader = MakeStoredProjectData(Save(form, db, Settings()), create);
        ObjectDB back;
        Settings settings;
        IssueSet issues;
        reader->Open(back, settings, issues);
        const SimObject* copy = back.GetObjectByName("Probe");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetAttributeData(scenario::TextList::TypeId()).GetVectorStringRef(), texts);
    }
}

}  // namespace
