// The project's life cycle: open and close messages, saving and reopening a
// project file, copying, validation attempts and compilation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/Log.h"
#include "core/VersionText.h"
#include "app/WorkManager.h"
#include "attributes/GlobalIDAttributeData.h"
#include "core/Exception.h"
#include "core/GlobalIDText.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTypeNames.h"
#include "project/Project.h"
#include "model/objects/ProjectCloseEndMsg.h"
#include "model/objects/ProjectOpenEndMsg.h"
#include "project/ProjectUser.h"
#include "model/objects/Selection.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "project/QXProjectData.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/ExpectMessage.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using simobjecttest::Bare;
using simobjecttest::Token;
namespace fs = std::filesystem;

class BrokenIssue : public Issue {
public:
    BrokenIssue(int level, std::string text) : Issue(1000, level), text(std::move(text)) {}
    void BuildMessage(const ObjectStore&, CompiledIssue& record) const override { record.summary = text; }

private:
    std::string text;
};

/// A token that fails validation with an issue of `failLevel` (0: never), or
/// with an error once the references it was given are gone.
class Checked : public Token {
public:
    explicit Checked(int failLevel = 0, bool needsTargets = false) : failLevel(failLevel), needsTargets(needsTargets) {}
    SimObject* CreateBlank() const override { return new Checked(failLevel, needsTargets); }
    bool Validate(IssueSet& issues) override
    {
        int level = failLevel;
        if (needsTargets && GetAttributeData(simobjecttest::TargetsId()).GetVectorGlobalIDRef().empty())
            level = 3;
        if (level == 0)
            return Token::Validate(issues);
        issues.AddIssue(std::make_shared<BrokenIssue>(level, GetName() + " is broken"));
        return false;
    }
    bool CompileForSimulation(const Settings& settings) override
    {
        ++compileCount;
        return Token::CompileForSimulation(settings);
    }
    int failLevel;
    bool needsTargets;
    int compileCount = 0;
};

std::unique_ptr<SimObject> CreateTestObject(const std::string& kind, const std::string&)
{
    if (kind == GetObjectTypeIdentifier(SimObjectToken))
        return std::make_unique<Token>();
    if (kind == GetObjectTypeIdentifier(SimObjectNamedTrip))
        return std::make_unique<Bare>();
    return nullptr;
}

/// Captures the global log from `level` up.
using LogCapture = qxtest::GlobalLogCapture;

using qxtest::TempFolder;

/// Records the project's open and close messages in order.
struct ProjectMessages {
    explicit ProjectMessages(Project& project)
    {
        opened.SetCallback([this](const ProjectOpenEndMsg& m) { log.push_back(m.project ? "open" : "open?"); });
        closed.SetCallback([this](const ProjectCloseEndMsg& m) { log.push_back(m.project ? "close" : "close?"); });
        opened.Connect(&project);
        closed.Connect(&project);
    }
    std::vector<std::string> log;
    MsgDelegate<ProjectOpenEndMsg> opened;
    MsgDelegate<ProjectCloseEndMsg> closed;
};

std::shared_ptr<Token> AddToken(ObjectDB& db, const std::string& name, int count)
{
    auto token = std::make_shared<Token>(qx::GlobalID(), -1, name);
    token->FindAttributeForUpdate(simobjecttest::CountId())->SetValue(count);
    EXPECT_TRUE(db.AddObject(token));
    return token;
}

std::string Setting(const Project& project, int typeId)
{
    return project.GetSettings().FindAttribute(typeId)->GetString();
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace

TEST(ProjectLifeCycle, OpenAndCloseMessagesAndRegistryIdentifier)
{
    Project project;
    ProjectMessages messages(project);
    EXPECT_FALSE(project.IsOpen());
    EXPECT_EQ(project.GetRegistryID(), qx::GlobalID::Nil());

    project.Close();  // closed: nothing happens
    EXPECT_TRUE(messages.log.empty());

    project.New();
    EXPECT_TRUE(project.IsOpen());
    const qx::GlobalID first = project.GetRegistryID();
    EXPECT_NE(first, qx::GlobalID::Nil());
    ASSERT_NE(project.GetWorkManager(), nullptr);
    EXPECT_TRUE(project.GetWorkManager()->IsStarted());

    // A second New closes the first and draws a new registry identifier.
    AddToken(*project.GetObjectDB(), "Gate", 1);
    project.New();
    EXPECT_NE(project.GetRegistryID(), first);
    EXPECT_EQ(project.GetObjectDB()->GetObjectCount(), 0);
    EXPECT_EQ(messages.log, (std::vector<std::string>{"open", "close", "open"}));

    project.Close();
    project.Close();
    EXPECT_FALSE(project.IsOpen());
    EXPECT_EQ(messages.log, (std::vector<std::string>{"open", "close", "open", "close"}));
}

TEST(ProjectLifeCycle, DestroyingAnOpenProjectSendsTheCloseMessage)
{
    std::vector<std::string> closes;
    MsgDelegate<ProjectCloseEndMsg> closed([&closes](const ProjectCloseEndMsg&) { closes.push_back("close"); });
    {
        Project project;
        closed.Connect(&project);
        project.New();
    }
    EXPECT_EQ(closes, (std::vector<std::string>{"close"}));
}

TEST(ProjectLifeCycle, GettersOfAClosedProjectIgnoreTheSettings)
{
    Project project;
    project.New();
    Attribute* working = project.GetSettings().FindAttributeForUpdate(SettingsAttr::WorkingPath::TypeId());
    Attribute* fileName = project.GetSettings().FindAttributeForUpdate(SettingsAttr::FileName::TypeId());
    working->SetValue(std::string("/tmp/projects"));
    fileName->SetValue(std::string("/tmp/projects/a.qxp"));
    EXPECT_EQ(project.GetWorkingPath(), "/tmp/projects");
    EXPECT_TRUE(project.HasFileName());

    Project closed;
    closed.GetSettings().FindAttributeForUpdate(SettingsAttr::WorkingPath::TypeId())->SetValue(std::string("/x"));
    closed.GetSettings().FindAttributeForUpdate(SettingsAttr::FileName::TypeId())->SetValue(std::string("/x/a"));
    EXPECT_EQ(closed.GetWorkingPath(), "");
    EXPECT_FALSE(closed.HasFileName());
}

TEST(ProjectSaving, SavedProjectReopensWithNamesIdentifiersAndValues)
{
    TempFolder folder;
    const std::string path = folder.File("crowd.qxp");

    Project project;
    project.New();
    ObjectDB& db = *project.GetObjectDB();
    auto gate = AddToken(db, "Gate", 7);
    auto hall = AddToken(db, "Hall", 3);
    hall->FindAttributeForUpdate(simobjecttest::TargetsId())->SetValue(std::vector<qx::GlobalID>{gate->GetGlobalID()});
    hall->SetEnabled(false);
    auto trip = std::make_shared<Bare>(nullptr, "Trip");
    ASSERT_TRUE(db.AddObject(trip));
    project.GetSettings().FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(1234);

    ASSERT_TRUE(project.SaveToFile(path));
    // Without a working path the folder of the file becomes it.
    EXPECT_EQ(Setting(project, SettingsAttr::FileName::TypeId()), path);
    EXPECT_EQ(project.GetWorkingPath(), folder.Folder());

    Project reopened;
    IssueSet issues;
    QXProjectData data(path, CreateTestObject);
    reopened.Open(data, issues);
    ASSERT_TRUE(reopened.IsOpen());
    const ObjectDB& back = *reopened.GetObjectDB();
    ASSERT_EQ(back.GetObjectCount(), 3);
    for (const auto& original : std::vector<std::shared_ptr<SimObject>>{gate, hall, trip}) {
        SCOPED_TRACE(original->GetName());
        const SimObject* copy = back.GetObjectByName(original->GetName());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetIndex(), original->GetIndex());
        EXPECT_EQ(copy->GetGlobalID(), original->GetGlobalID());
        EXPECT_EQ(copy->GetTypeId(), original->GetTypeId());
        EXPECT_TRUE(copy->IsInitialized());
        EXPECT_TRUE(copy->GetAttributes().Equals(original->GetAttributes()));
    }
    const SimObject* hallBack = back.GetObjectByName("Hall");
    EXPECT_EQ(hallBack->GetAttributeData(simobjecttest::CountId()).GetInt(), 3);
    EXPECT_FALSE(hallBack->IsEnabled());
    EXPECT_EQ(hallBack->GetAttributeData(simobjecttest::TargetsId()).GetVectorGlobalIDRef(),
              std::vector<qx::GlobalID>{gate->GetGlobalID()});
    EXPECT_EQ(back.GetObjectByName("Gate")->GetAttributeData(simobjecttest::CountId()).GetInt(), 7);
    EXPECT_EQ(Setting(reopened, SettingsAttr::RandomSeed::TypeId()), "1234");
    EXPECT_TRUE(reopened.HasFileName());
    // New objects continue after the stored indexes.
    EXPECT_GT(back.GetNextIndex(), trip->GetIndex());
}

TEST(ProjectSaving, WorkingPathIsKeptAndAFailedSaveRestoresBothSettings)
{
    TempFolder folder;
    Project project;
    project.New();
    AddToken(*project.GetObjectDB(), "Gate", 1);
    project.GetSettings().FindAttributeForUpdate(SettingsAttr::WorkingPath::TypeId())->SetValue(std::string("/data/work"));

    ASSERT_TRUE(project.SaveToFile(folder.File("a.qxp")));
    EXPECT_EQ(Setting(project, SettingsAttr::FileName::TypeId()), folder.File("a.qxp"));
    EXPECT_EQ(project.GetWorkingPath(), "/data/work");

    LogCapture log(zr::kLogError);
    EXPECT_FALSE(project.SaveToFile(folder.File("missing/b.qxp")));
    EXPECT_EQ(Setting(project, SettingsAttr::FileName::TypeId()), folder.File("a.qxp"));
    EXPECT_EQ(project.GetWorkingPath(), "/data/work");
    EXPECT_NE(log.Text().find("Unable to save: "), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.File("missing/b.qxp")));
}

TEST(ProjectSaving, UnnamedObjectMakesTheSaveFailInsteadOfLosingIt)
{
    TempFolder folder;
    Project project;
    project.New();
    ASSERT_TRUE(project.GetObjectDB()->AddObject(std::make_shared<Token>()));
    EXPECT_FALSE(project.SaveToFile(folder.File("a.qxp")));
    EXPECT_FALSE(fs::exists(folder.File("a.qxp")));
}

namespace {

/// Replaces the first `from` inside the stored group of the object `name`;
/// fails the test when the group or the text is not there.
void ReplaceInObject(std::string& text, const std::string& name, const std::string& from, const std::string& to)
{
    const std::size_t begin = text.find("<" + name + ">");
    const std::size_t end = text.find("</" + name + ">", begin);
    ASSERT_NE(begin, std::string::npos) << name;
    ASSERT_NE(end, std::string::npos) << name;
    const std::size_t at = text.find(from, begin);
    ASSERT_LT(at, end) << "no " << from << " in " << name;
    text.replace(at, from.size(), to);
}

/// Replaces the first `from` in the whole text; fails the test when absent.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

/// A project file saved from a real project (the tokens Gate and Hall, Hall
/// referring to Gate, and the trip Trip), and a list of ways a user can spoil
/// it by hand, each with the part of the refusal's message that tells them
/// what is wrong.
class SpoiledProjectFiles : public ::testing::Test {
protected:
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
        std::string message;
        int issueCode;  // 0: none
    };

    void SetUp() override
    {
        Project stored;
        stored.New();
        ObjectDB& db = *stored.GetObjectDB();
        auto gate = AddToken(db, "Gate", 7);
        auto hall = AddToken(db, "Hall", 3);
        hall->FindAttributeForUpdate(simobjecttest::TargetsId())
            ->SetValue(std::vector<qx::GlobalID>{gate->GetGlobalID()});
        ASSERT_TRUE(db.AddObject(std::make_shared<Bare>(nullptr, "Trip")));
        ASSERT_TRUE(stored.SaveToFile(goodPath));
        std::ifstream in(goodPath, std::ios::binary);
        saved = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        gateId = qx::GlobalIDToString(gate->GetGlobalID());
        hallId = qx::GlobalIDToString(hall->GetGlobalID());
        gateIndex = std::to_string(gate->GetIndex());
        hallIndex = std::to_string(hall->GetIndex());
    }

    std::vector<Case> Cases() const
    {
        const std::string version = FormatPackedVersion(kSdkRuntimeVersion);
        const std::string content = FormatPackedVersion(kProjectContentVersion);
        const std::string gate = gateId;
        const std::string hall = hallId;
        const std::string gateIx = gateIndex;
        const std::string hallIx = hallIndex;
        const std::string path = badPath;
        return {
            // The document itself.
            {"cut off", [](std::string& t) { t.resize(t.find("</Objects>")); },
             "Unable to open/parse file " + path, 0},
            {"mismatched closing tag", [](std::string& t) { ReplaceFirst(t, "</Hall>", "</Hal>"); },
             "Unable to open/parse file " + path + ": error on line ", 0},
            {"version stamp removed",
             [version](std::string& t) { ReplaceFirst(t, " FormatVersion=\"" + version + "\"", ""); },
             "Unable to find 'FormatVersion' at root level in file " + path, 0},
            {"newer version",
             [content](std::string& t) {
                 ReplaceFirst(t, "ContentVersion=\"" + content + "\"", "ContentVersion=\"12.0.0.0\"");
             },
             "File was saved as a newer version 12.0.0.0", 2002},
            {"another root",
             [](std::string& t) {
                 ReplaceFirst(t, "<Project ", "<Drawing ");
                 ReplaceFirst(t, "</Project>", "</Drawing>");
             },
             "The file " + path + " is not a project: its root element is not \"Project\".", 0},
            // Single objects.
            {"unknown kind",
             [](std::string& t) { ReplaceInObject(t, "Gate", "<ObjectType v=\"Token\"", "<ObjectType v=\"Floor\""); },
             "The object \"Gate\" in " + path + " has the unknown type \"Floor\".", 0},
            {"attributes removed",
             [](std::string& t) {
                 const std::size_t trip = t.find("<Trip>");
                 const std::size_t begin = t.find("<Attributes>", trip);
                 const std::size_t end = t.find("</Attributes>", begin);
                 ASSERT_NE(end, std::string::npos);
                 t.erase(begin, end + std::string("</Attributes>").size() - begin);
             },
             "The object \"Trip\" in " + path + " could not be read.", 0},
            {"repeated index",
             [hallIx, gateIx](std::string& t) {
                 ReplaceInObject(t, "Hall", "<ID v=\"" + hallIx + "\"", "<ID v=\"" + gateIx + "\"");
             },
             "The objects \"Gate\" and \"Hall\" in " + path + " have the same ID " + gateIx + ".", 0},
            {"index blanked",
             [gateIx](std::string& t) { ReplaceInObject(t, "Gate", "<ID v=\"" + gateIx + "\"", "<ID v=\"\""); },
             "The object \"Gate\" in " + path + " has no valid ID.", 0},
            {"repeated identifier",
             [hall, gate](std::string& t) {
                 ReplaceInObject(t, "Hall", "<GlobalID v=\"" + hall + "\"", "<GlobalID v=\"" + gate + "\"");
             },
             "The objects \"Gate\" and \"Hall\" in " + path + " have the same GlobalID " + gate + ".", 0},
            {"identifier blanked",
             [gate](std::string& t) { ReplaceInObject(t, "Gate", "<GlobalID v=\"" + gate + "\"", "<GlobalID v=\"\""); },
             "The object \"Gate\" in " + path + " has no valid GlobalID.", 0},
        };
    }

    TempFolder folder;
    const std::string goodPath = folder.File("stored.qxp");
    const std::string badPath = folder.File("spoiled.qxp");
    std::string saved;
    std::string gateId;
    std::string hallId;
    std::string gateIndex;
    std::string hallIndex;
};

}  // namespace

TEST_F(SpoiledProjectFiles, UnspoiledFileOpens)
{
    // The cases below fail for their own reasons only if the file they start
    // from opens.
    Project project;
    IssueSet issues;
    QXProjectData data(goodPath, CreateTestObject);
    project.Open(data, issues);
    EXPECT_TRUE(project.IsOpen());
    EXPECT_EQ(project.GetObjectDB()->GetObjectCount(), 3);
    EXPECT_TRUE(issues.IsEmpty());
}

TEST_F(SpoiledProjectFiles, ReaderRefusesEachWithItsReasonAndChangesNothing)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        std::string text = saved;
        c.spoil(text);
        ASSERT_NE(text, saved);
        WriteText(badPath, text);

        ObjectDB db;
        auto kept = std::make_shared<Token>(qx::GlobalID(), -1, "Kept");
        ASSERT_TRUE(db.AddObject(kept));
        Settings settings;
        settings.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(4321);
        IssueSet issues;
        QXProjectData data(badPath, CreateTestObject);
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { data.Open(db, settings, issues); }, c.message));
        EXPECT_EQ(db.GetObjectCount(), 1);
        EXPECT_EQ(db.GetObjectByName("Kept"), kept.get());
        EXPECT_EQ(settings.FindAttribute(SettingsAttr::RandomSeed::TypeId())->GetData().GetInt(), 4321);
        if (c.issueCode == 0) {
            EXPECT_TRUE(issues.IsEmpty());
        } else {
            ASSERT_EQ(issues.GetCount(), 1);
            EXPECT_EQ(issues.GetIssues()[0]->GetCode(), c.issueCode);
        }
    }
}

TEST_F(SpoiledProjectFiles, RefusedFileLeavesTheOpenProjectAsItWas)
{
    // The project the user has open: two objects (one selected, one referring
    // to the other), a seed of its own, and the file name and working path
    // its last save gave it.
    Project project;
    project.New();
    ProjectMessages messages(project);
    ObjectDB& db = *project.GetObjectDB();
    auto kept = AddToken(db, "Kept", 11);
    auto other = AddToken(db, "Other", 12);
    other->FindAttributeForUpdate(simobjecttest::TargetsId())->SetValue(std::vector<qx::GlobalID>{kept->GetGlobalID()});
    ASSERT_TRUE(kept->Init(project.GetSettings()));
    project.GetSettings().FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(99);
    const std::string ownPath = folder.File("own.qxp");
    ASSERT_TRUE(project.SaveToFile(ownPath));
    project.GetSelection().Add(kept.get());

    const std::shared_ptr<ObjectDB> database = project.GetObjectDB();
    const std::shared_ptr<WorkManager> workManager = project.GetWorkManager();
    const Settings* settings = &project.GetSettings();
    const qx::GlobalID registryId = project.GetRegistryID();
    const int nextIndex = db.GetNextIndex();
    auto expectUntouched = [&] {
        EXPECT_TRUE(project.IsOpen());
        EXPECT_TRUE(messages.log.empty()) << "the project was closed or reopened";
        EXPECT_EQ(project.GetObjectDB(), database);
        EXPECT_EQ(project.GetWorkManager(), workManager);
        EXPECT_EQ(&project.GetSettings(), settings);
        EXPECT_EQ(project.GetRegistryID(), registryId);
        EXPECT_EQ(db.GetObjectCount(), 2);
        EXPECT_EQ(db.GetNextIndex(), nextIndex);
        EXPECT_EQ(db.GetObjectByName("Kept"), kept.get());
        EXPECT_EQ(db.GetObjectByName("Other"), other.get());
        EXPECT_TRUE(kept->IsInitialized());
        EXPECT_TRUE(kept->IsSelected());
        EXPECT_EQ(kept->GetAttributeData(simobjecttest::CountId()).GetInt(), 11);
        EXPECT_EQ(other->GetAttributeData(simobjecttest::TargetsId()).GetVectorGlobalIDRef(),
                  std::vector<qx::GlobalID>{kept->GetGlobalID()});
        EXPECT_EQ(Setting(project, SettingsAttr::RandomSeed::TypeId()), "99");
        EXPECT_EQ(Setting(project, SettingsAttr::FileName::TypeId()), ownPath);
        EXPECT_EQ(project.GetWorkingPath(), folder.Folder());
        EXPECT_TRUE(project.HasFileName());
    };

    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        std::string text = saved;
        c.spoil(text);
        ASSERT_NE(text, saved);
        WriteText(badPath, text);
        IssueSet issues;
        QXProjectData data(badPath, CreateTestObject);
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { project.Open(data, issues); }, c.message));
        expectUntouched();
    }
    {
        SCOPED_TRACE("missing file");
        const std::string absent = folder.File("absent.qxp");
        IssueSet issues;
        QXProjectData data(absent, CreateTestObject);
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { project.Open(data, issues); },
                                              "Unable to open project file: " + absent));
        expectUntouched();
    }

    // A file that opens replaces the project as before.
    IssueSet issues;
    QXProjectData data(goodPath, CreateTestObject);
    project.Open(data, issues);
    EXPECT_EQ(messages.log, (std::vector<std::string>{"close", "open"}));
    EXPECT_EQ(db.GetObjectByName("Kept"), nullptr);
    EXPECT_EQ(db.GetObjectCount(), 3);
    EXPECT_NE(project.GetRegistryID(), registryId);
}

TEST(ProjectCopy, SourceMustBeOpen)
{
    Project source;
    Project copy;
    copy.New();
    AddToken(*copy.GetObjectDB(), "Gate", 1);
    try {
        copy.OpenFromProject(source, Project::ObjectPredicate(), 0);
        FAIL() << "a closed source was copied";
    } catch (const zr::Exception& error) {
        EXPECT_STREQ(error.what(), "Source project is not open");
    }
    EXPECT_TRUE(copy.IsOpen());
    EXPECT_EQ(copy.GetObjectDB()->GetObjectCount(), 1);
}

TEST(ProjectCopy, SimulationCopyKeepsIdentityAndDropsRejectedObjectsWithTheirReferences)
{
    Project source;
    source.New();
    ObjectDB& db = *source.GetObjectDB();
    auto gate = AddToken(db, "Gate", 5);
    auto off = AddToken(db, "Off", 2);
    off->SetEnabled(false);
    auto hall = AddToken(db, "Hall", 9);
    hall->FindAttributeForUpdate(simobjecttest::TargetsId())
        ->SetValue(std::vector<qx::GlobalID>{gate->GetGlobalID(), off->GetGlobalID()});
    ASSERT_TRUE(db.AddObject(std::make_shared<Bare>(nullptr, "Trip")));  // not used by the simulation
    source.GetSettings().FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(77);

    std::unique_ptr<Project> copy(source.CreateBlank());
    copy->SetRandomSeedOverride(5);
    copy->OpenFromProject(source, &Project::IsSimulationObject, 0);
    ASSERT_TRUE(copy->IsOpen());
    const ObjectDB& back = *copy->GetObjectDB();
    EXPECT_EQ(back.GetObjectCount(), 2);
    EXPECT_EQ(back.GetObjectByName("Off"), nullptr);
    EXPECT_EQ(back.GetObjectByName("Trip"), nullptr);
    const SimObject* hallCopy = back.GetObjectById(hall->GetGlobalID());
    ASSERT_NE(hallCopy, nullptr);
    EXPECT_NE(hallCopy, hall.get());
    EXPECT_EQ(hallCopy->GetIndex(), hall->GetIndex());
    EXPECT_EQ(hallCopy->GetName(), "Hall");
    EXPECT_EQ(hallCopy->GetAttributeData(simobjecttest::CountId()).GetInt(), 9);
    // The rejected object's removal cleared the reference to it.
    EXPECT_EQ(hallCopy->GetAttributeData(simobjecttest::TargetsId()).GetVectorGlobalIDRef(),
              std::vector<qx::GlobalID>{gate->GetGlobalID()});
    EXPECT_EQ(Setting(*copy, SettingsAttr::RandomSeed::TypeId()), "5");
    // The source is untouched.
    EXPECT_EQ(db.GetObjectCount(), 4);
    EXPECT_EQ(hall->GetAttributeData(simobjecttest::TargetsId()).GetVectorGlobalIDRef().size(), 2u);

    Project unfiltered;
    unfiltered.OpenFromProject(source, Project::ObjectPredicate(), 0);
    EXPECT_EQ(unfiltered.GetObjectDB()->GetObjectCount(), 4);
    EXPECT_EQ(Setting(unfiltered, SettingsAttr::RandomSeed::TypeId()), "77");
}

TEST(ProjectCompile, AttemptsRepeatUntilNothingIsDeletedAndWarningsOnlyStay)
{
    Project project;
    project.New();
    ObjectDB& db = *project.GetObjectDB();
    auto broken = std::make_shared<Checked>(3);
    broken->SetName("Broken");
    auto dependent = std::make_shared<Checked>(0, true);
    dependent->SetName("Dependent");
    auto warned = std::make_shared<Checked>(2);
    warned->SetName("Warned");
    auto fine = std::make_shared<Checked>();
    fine->SetName("Fine");
    for (const auto& object : {broken, dependent, warned, fine})
        ASSERT_TRUE(db.AddObject(object));
    dependent->FindAttributeForUpdate(simobjecttest::TargetsId())
        ->SetValue(std::vector<qx::GlobalID>{broken->GetGlobalID()});
    for (const auto& object : {broken, dependent, warned, fine})
        ASSERT_TRUE(object->Init(project.GetSettings()));

    LogCapture log(zr::kLogVerbose);
    EXPECT_TRUE(project.CompileForSimulation());
    EXPECT_TRUE(project.IsCompiled());
    EXPECT_EQ(db.GetObjectByName("Broken"), nullptr);
    EXPECT_EQ(db.GetObjectByName("Dependent"), nullptr);
    EXPECT_TRUE(warned->IsCompiled());
    EXPECT_TRUE(fine->IsCompiled());

    const std::string text = log.Text();
    const std::size_t first = text.find("Validating project: Attempt 1");
    const std::size_t second = text.find("Validating project: Attempt 2");
    const std::size_t third = text.find("Validating project: Attempt 3");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_EQ(text.find("Validating project: Attempt 4"), std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    const std::size_t brokenLine = text.find("'Broken' failed to validate and will be deleted:");
    EXPECT_GT(brokenLine, first);
    EXPECT_LT(brokenLine, second);
    EXPECT_NE(text.find("    -> Broken is broken"), std::string::npos) << text;
    EXPECT_EQ(text.find("'Warned' failed"), std::string::npos) << text;

    // A second compile and an undo of an undone compile change nothing.
    const int compiles = fine->compileCount;
    EXPECT_TRUE(project.CompileForSimulation());
    EXPECT_EQ(fine->compileCount, compiles);
    EXPECT_TRUE(project.DeleteCompile());
    EXPECT_FALSE(project.IsCompiled());
    EXPECT_FALSE(fine->IsCompiled());
    EXPECT_TRUE(project.DeleteCompile());
}

TEST(ProjectValidation, ClosedProjectFailsAndFilterAndEnabledStateChooseObjects)
{
    Project project;
    IssueSet issues;
    EXPECT_FALSE(project.Validate(issues));
    EXPECT_EQ(issues.GetCount(), 0);

    project.New();
    ObjectDB& db = *project.GetObjectDB();
    auto broken = std::make_shared<Checked>(3);
    broken->SetName("Broken");
    auto fine = std::make_shared<Checked>();
    fine->SetName("Fine");
    ASSERT_TRUE(db.AddObject(broken));
    ASSERT_TRUE(db.AddObject(fine));

    EXPECT_FALSE(project.Validate(issues));
    int brokenIssues = 0;
    for (const auto& issue : issues.GetIssues())
        brokenIssues += issue->GetCode() == 1000 ? 1 : 0;
    EXPECT_EQ(brokenIssues, 1);
    EXPECT_EQ(issues.GetContextDepth(), 0);

    IssueSet filtered;
    EXPECT_TRUE(project.ValidateObjects([](const SimObject* o) { return o->GetName() != "Broken"; }, filtered));
    broken->SetEnabled(false);
    IssueSet disabled;
    EXPECT_TRUE(project.ValidateObjects(Project::ObjectPredicate(), disabled));
    EXPECT_EQ(disabled.GetCount(), 0);
}

TEST(ProjectSettingsLink, DeletingTheDefaultBookmarkObjectClearsTheSetting)
{
    Project project;
    project.New();
    ObjectDB& db = *project.GetObjectDB();
    auto gate = AddToken(db, "Gate", 1);
    auto other = AddToken(db, "Other", 1);
    Attribute* bookmark = project.GetSettings().FindAttributeForUpdate(SettingsAttr::DefaultBookmark::TypeId());
    ASSERT_TRUE(bookmark->SetValue(gate->GetGlobalID()));

    db.DeleteObject(other.get());
    EXPECT_EQ(bookmark->GetData().GetGlobalID(), gate->GetGlobalID());
    db.DeleteObject(gate.get());
    EXPECT_EQ(bookmark->GetData().GetGlobalID(), qx::GlobalID::Nil());
}

namespace {

/// A token whose Init fails.
class FailsInit : public Token {
public:
    SimObject* CreateBlank() const override { return new FailsInit(); }
    bool Init(const Settings& settings) override
    {
        Token::Init(settings);
        return false;
    }
};

/// A token that cannot make a blank copy of itself.
class NoBlank : public Token {
public:
    SimObject* CreateBlank() const override { return nullptr; }
};

/// A token whose copy cannot take its values.
class NoCopy : public Token {
public:
    SimObject* CreateBlank() const override { return new NoCopy(); }
    bool CopyFrom(const SimObject*) override { return false; }
};

/// A token that cannot be compiled.
class NoCompile : public Token {
public:
    SimObject* CreateBlank() const override { return new NoCompile(); }
    bool CompileForSimulation(const Settings&) override { return false; }
};

/// A token whose copy leaves Count at its default, and whose Count is flagged
/// to be applied once more after a project copy added the object (0x200).
class LateCount : public Token {
public:
    LateCount() { AddAttributeWithFlags(std::make_unique<simobjecttest::Count>(), 0x200); }
    SimObject* CreateBlank() const override { return new LateCount(); }
    bool CopyFrom(const SimObject* other) override
    {
        const bool copied = Token::CopyFrom(other);
        FindAttributeForUpdate(simobjecttest::CountId())->SetValue(3);
        return copied;
    }
};

/// Adds an object, then fails, as a stored form of a newer version may.
class HalfReadData : public ProjectData {
public:
    void Save(const ObjectDB&, const Settings&) override {}
    void Read(ObjectDB& db, Settings&, IssueSet&) override
    {
        db.AddObject(std::make_shared<Token>(simobjecttest::MakeId(1), 0, "Leftover"));
        throw zr::Exception("The stored project is too new.");
    }
};

}  // namespace

TEST(ProjectOpening, FailedReadLeavesTheProjectClosedAndTheNextResetClearsIt)
{
    Project project;
    ProjectMessages messages(project);
    HalfReadData data;
    IssueSet issues;
    try {
        project.Open(data, issues);
        FAIL() << "the failed read was not reported";
    } catch (const zr::Exception& error) {
        EXPECT_STREQ(error.what(), "The stored project is too new.");
    }
    EXPECT_FALSE(project.IsOpen());
    EXPECT_TRUE(messages.log.empty());
    EXPECT_EQ(project.GetObjectDB()->GetObjectCount(), 1);

    // A copy of a project holding an object with the same index and
    // identifier gets every object.
    Project source;
    source.New();
    ASSERT_TRUE(source.GetObjectDB()->AddObject(std::make_shared<Token>(simobjecttest::MakeId(1), 0, "Gate")));
    project.OpenFromProject(source, Project::ObjectPredicate(), 0);
    ASSERT_EQ(project.GetObjectDB()->GetObjectCount(), 1);
    EXPECT_NE(project.GetObjectDB()->GetObjectByName("Gate"), nullptr);

    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { project.Open(data, issues); }, "The stored project is too new."));
    project.New();
    EXPECT_EQ(project.GetObjectDB()->GetObjectByName("Leftover"), nullptr);
    EXPECT_EQ(project.GetObjectDB()->GetObjectCount(), 0);
    EXPECT_EQ(messages.log, (std::vector<std::string>{"open", "close", "open"}));
}

TEST(ProjectOpening, RandomSeedOverrideReplacesTheStoredSeed)
{
    TempFolder folder;
    const std::string path = folder.File("seed.qxp");
    Project stored;
    stored.New();
    stored.GetSettings().FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(1234);
    ASSERT_TRUE(stored.SaveToFile(path));

    struct Case {
        std::int32_t override;
        const char* seed;
    };
    for (const Case& c : {Case{-1, "1234"}, Case{0, "0"}, Case{42, "42"}}) {
        SCOPED_TRACE(c.override);
        Project project;
        project.SetRandomSeedOverride(c.override);
        IssueSet issues;
        QXProjectData data(path, CreateTestObject);
        project.Open(data, issues);
        EXPECT_EQ(Setting(project, SettingsAttr::RandomSeed::TypeId()), c.seed);
        Project copy;
        copy.SetRandomSeedOverride(c.override);
        copy.OpenFromProject(stored, Project::ObjectPredicate(), 0);
        EXPECT_EQ(Setting(copy, SettingsAttr::RandomSeed::TypeId()), c.seed);
    }
}

TEST(ProjectCopy, CopySharesNothingMutableWithTheSource)
{
    Project source;
    source.New();
    ObjectDB& db = *source.GetObjectDB();
    auto gate = AddToken(db, "Gate", 5);
    auto hall = AddToken(db, "Hall", 9);
    hall->FindAttributeForUpdate(simobjecttest::TargetsId())->SetValue(std::vector<qx::GlobalID>{gate->GetGlobalID()});
    source.GetSettings().FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(7);

    Project copy;
    copy.OpenFromProject(source, Project::ObjectPredicate(), 0);
    ObjectDB& back = *copy.GetObjectDB();
    ASSERT_EQ(back.GetObjectCount(), 2);
    SimObject* hallCopy = back.GetObjectByName("Hall");
    ASSERT_NE(hallCopy, nullptr);
    EXPECT_EQ(hallCopy->GetObjectDB(), &back);
    EXPECT_TRUE(hallCopy->IsInitialized());

    hallCopy->FindAttributeForUpdate(simobjecttest::CountId())->SetValue(1);
    hallCopy->FindAttributeForUpdate(simobjecttest::TargetsId())->SetValue(std::vector<qx::GlobalID>());
    back.RenameObject(back.GetObjectByName("Gate"), "Door");
    copy.GetSettings().FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(8);
    EXPECT_EQ(hall->GetAttributeData(simobjecttest::CountId()).GetInt(), 9);
    EXPECT_EQ(hall->GetAttributeData(simobjecttest::TargetsId()).GetVectorGlobalIDRef(),
              std::vector<qx::GlobalID>{gate->GetGlobalID()});
    EXPECT_EQ(gate->GetName(), "Gate");
    EXPECT_EQ(Setting(source, SettingsAttr::RandomSeed::TypeId()), "7");

    // Deleting from the copy leaves the source whole, and the reverse.
    back.DeleteObject(back.GetObjectByName("Door"));
    EXPECT_EQ(db.GetObjectCount(), 2);
    source.Close();
    EXPECT_EQ(back.GetObjectCount(), 1);
    EXPECT_EQ(hallCopy->GetAttributeData(simobjecttest::CountId()).GetInt(), 1);
}

TEST(ProjectCopy, ObjectsThatCannotBeCopiedOrInitialisedAreLoggedAndLeftOut)
{
    Project source;
    source.New();
    ObjectDB& db = *source.GetObjectDB();
    const std::vector<std::pair<std::shared_ptr<SimObject>, const char*>> cases = {
        {std::make_shared<NoBlank>(), "Unable to create "},
        {std::make_shared<NoCopy>(), "Failed to copy "},
        {std::make_shared<FailsInit>(), "Could not initialize "},
    };
    std::vector<std::string> names;
    for (const auto& c : cases) {
        names.push_back(std::string("Bad") + std::to_string(names.size()));
        c.first->SetName(names.back());
        ASSERT_TRUE(db.AddObject(c.first));
    }
    AddToken(db, "Good", 1);

    LogCapture log(zr::kLogError);
    Project copy;
    copy.OpenFromProject(source, Project::ObjectPredicate(), 0);
    EXPECT_TRUE(copy.IsOpen());
    EXPECT_EQ(copy.GetObjectDB()->GetObjectCount(), 1);
    EXPECT_NE(copy.GetObjectDB()->GetObjectByName("Good"), nullptr);
    const std::string text = log.Text();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].second);
        const std::size_t line = text.find(cases[i].second);
        ASSERT_NE(line, std::string::npos) << text;
        EXPECT_NE(text.find(names[i], line), std::string::npos) << text;
    }
    EXPECT_NE(text.find(names[2] + "... object deleted."), std::string::npos) << text;
    EXPECT_EQ(db.GetObjectCount(), 4);
}

TEST(ProjectCopy, FlaggedAttributesAreAppliedAgainUnlessFlagBit1IsSet)
{
    Project source;
    source.New();
    auto late = std::make_shared<LateCount>();
    late->SetName("Late");
    ASSERT_TRUE(source.GetObjectDB()->AddObject(late));
    late->FindAttributeForUpdate(simobjecttest::CountId())->SetValue(11);

    for (const auto& [flags, count] : std::vector<std::pair<std::uint32_t, int>>{{0u, 11}, {2u, 3}}) {
        SCOPED_TRACE(flags);
        Project copy;
        copy.OpenFromProject(source, Project::ObjectPredicate(), flags);
        auto* copied = dynamic_cast<LateCount*>(copy.GetObjectDB()->GetObjectByName("Late"));
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->GetAttributeData(simobjecttest::CountId()).GetInt(), count);
    }
}

TEST(ProjectCompile, ObjectThatCannotBeCompiledIsDeletedAndTheRestCompiles)
{
    Project project;
    project.New();
    ObjectDB& db = *project.GetObjectDB();
    auto stuck = std::make_shared<NoCompile>();
    stuck->SetName("Stuck");
    ASSERT_TRUE(db.AddObject(stuck));
    auto fine = AddToken(db, "Fine", 1);
    std::weak_ptr<SimObject> watch = stuck;
    stuck.reset();

    LogCapture log(zr::kLogError);
    EXPECT_TRUE(project.CompileForSimulation());
    EXPECT_TRUE(project.IsCompiled());
    EXPECT_EQ(db.GetObjectByName("Stuck"), nullptr);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(fine->IsCompiled());
    EXPECT_NE(log.Text().find("Could not prepare "), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Stuck for simulation... object deleted."), std::string::npos) << log.Text();

    // Closing drops the compiled state and every object.
    project.Close();
    EXPECT_FALSE(project.IsCompiled());
    EXPECT_EQ(db.GetObjectCount(), 0);
    EXPECT_FALSE(fine->IsCompiled());
    EXPECT_EQ(fine->GetObjectDB(), nullptr);
}

namespace {

/// Records its attach and detach calls.
class RecordingUser : public ProjectUser {
public:
    using ProjectUser::ProjectUser;
    std::vector<std::string> calls;

protected:
    void OnProjectDetached(Project* old) override { calls.push_back(old ? "detach" : "detach?"); }
    void OnProjectAttached(Project* now) override { calls.push_back(now ? "attach" : "attach?"); }
};

}  // namespace

TEST(ProjectUserTest, SetProjectDetachesTheOldAndAttachesTheNew)
{
    Project first;
    first.New();
    Project second;
    RecordingUser user(&first);
    EXPECT_TRUE(user.calls.empty());  // the constructor attaches nothing
    EXPECT_EQ(user.GetObjectDB(), first.GetObjectDB());
    EXPECT_EQ(user.GetSelection(), &first.GetSelection());
    EXPECT_EQ(user.GetSettings(), &first.GetSettings());
    EXPECT_EQ(user.GetWorkManager(), first.GetWorkManager());

    user.SetProject(&first);
    EXPECT_TRUE(user.calls.empty());
    user.SetProject(&second);
    user.SetProject(nullptr);
    EXPECT_EQ(user.calls, (std::vector<std::string>{"detach", "attach", "detach"}));
    EXPECT_EQ(user.GetObjectDB(), nullptr);
    EXPECT_EQ(user.GetSelection(), nullptr);
    EXPECT_EQ(user.GetSettings(), nullptr);
    EXPECT_EQ(user.GetWorkManager(), nullptr);
}

TEST(ProjectLifeCycle, DatabaseThatOutlivesItsProjectNoLongerReachesIt)
{
    std::shared_ptr<ObjectDB> db;
    std::shared_ptr<Token> gate;
    {
        Project project;
        project.New();
        db = project.GetObjectDB();
        gate = AddToken(*db, "Gate", 1);
        project.GetSettings().FindAttributeForUpdate(SettingsAttr::DefaultBookmark::TypeId())->SetValue(gate->GetGlobalID());
    }
    // The close emptied the database; the object the caller still holds no
    // longer points into it.
    EXPECT_EQ(db->GetObjectCount(), 0);
    EXPECT_EQ(gate->GetObjectDB(), nullptr);
    // Removals no longer reach the destroyed project's settings.
    auto door = AddToken(*db, "Door", 1);
    db->DeleteObject(door.get());
    EXPECT_EQ(door->GetObjectDB(), nullptr);
}
