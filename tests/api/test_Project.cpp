#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/Exception.h"
#include "api/GlobalId.h"
#include "api/Issue.h"
#include "api/Project.h"
#include "api/SimObject.h"
#include "api/Vec3d.h"
#include "model/events/JourneyEvent.h"
#include "model/objects/ObjectDB.h"
#include "model/scene/Collection.h"
#include "project/Project.h"
#include "tests/api/ApiMessage.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

using qxtest::ThrowsApiMessage;

const std::string kGoneMessage =
    "This object no longer exists: it was deleted from its project, or its project was closed.";

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// A project file with two collections and a journey, written by the model
// directly: the interface cannot create objects of these kinds yet.
class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Project stored;
        stored.New();
        ObjectDB& db = *stored.GetObjectDB();
        ASSERT_TRUE(db.AddObject(std::make_shared<Collection>(qx::GlobalID::Nil(), -1, "Hall")));
        ASSERT_TRUE(db.AddObject(std::make_shared<Collection>(qx::GlobalID::Nil(), -1, "Lobby")));
        ASSERT_TRUE(db.AddObject(std::make_shared<JourneyEvent>(qx::GlobalID::Nil(), -1, "Rush")));
        ASSERT_TRUE(stored.SaveToFile(path));
        saved = qxtest::ReadFile(path);
    }

    qxtest::TempFolder folder{"qx_api_project"};
    const std::string path = folder.File("crowd.qxp");
    std::string saved;
};

}  // namespace

TEST(ProjectLifetime, CreatedProjectSavesAndReopensWithItsSettings)
{
    qxtest::TempFolder folder("qx_api_project");
    const std::string path = folder.File("settings.qxp");

    auto project = Quorvix::Project::Create();
    ASSERT_TRUE(project);
    EXPECT_TRUE(project->GetWarningsFromOpen().empty());
    EXPECT_TRUE(project->GetObjects().empty());
    project->SetFrameRate(10);
    EXPECT_DOUBLE_EQ(project->GetFrameLength(), 0.1);
    project->SetRandomSeed(4321);
    project->SetPopulationMultiplier(0.1);
    project->SetStartTimeInSeconds(600);
    project->SetDurationInSeconds(1800);
    project->SetProjectOrigin(Quorvix::Vec3d(1.5, -2.0, 3.25));
    const Quorvix::GlobalId bookmark = Quorvix::GlobalId::Generate();
    project->SetDefaultBookmark(bookmark);
    project->Save(path);

    auto reopened = Quorvix::Project::Open(path);
    EXPECT_EQ(reopened->GetFrameRate(), 10);
    EXPECT_EQ(reopened->GetRandomSeed(), 4321);
    EXPECT_EQ(reopened->GetPopulationMultiplier(), 0.1);  // exactly
    EXPECT_EQ(reopened->GetStartTimeInSeconds(), 600);
    EXPECT_EQ(reopened->GetDurationInSeconds(), 1800);
    ASSERT_TRUE(reopened->HasProjectOrigin());
    EXPECT_EQ(reopened->GetProjectOrigin(), Quorvix::Vec3d(1.5, -2.0, 3.25));
    EXPECT_EQ(reopened->GetDefaultBookmark(), bookmark);
    // Saving chose the file's folder as the working folder.
    EXPECT_EQ(reopened->GetWorkingDirectory(), folder.Folder() + "/");
    EXPECT_TRUE(reopened->GetWarningsFromOpen().empty());

    reopened->Close();
    EXPECT_EQ(reopened->GetWorkingDirectory(), "");
    reopened->Close();  // closing again does nothing
}

TEST(ProjectLifetime, SettingsEdges)
{
    auto project = Quorvix::Project::Create();
    project->SetFrameRate(0);
    EXPECT_EQ(project->GetFrameLength(), 0.0);
    project->SetFrameRate(-3);
    EXPECT_EQ(project->GetFrameLength(), 0.0);

    project->SetStartTimeInSeconds(0);
    project->SetDurationInSeconds(3600);
    project->SetDurationInSeconds(0);
    EXPECT_EQ(project->GetDurationInSeconds(), 1);

    project->SetProjectOrigin(Quorvix::Vec3d(4.0, 5.0, 6.0));
    project->ClearProjectOrigin();
    EXPECT_FALSE(project->HasProjectOrigin());
    EXPECT_TRUE(ThrowsApiMessage([&] { return project->GetProjectOrigin(); },
                                 "The current project does not have an origin enabled."));
    project->SetProjectOrigin(Quorvix::Vec3d(7.0, 8.0, 9.0));
    EXPECT_EQ(project->GetProjectOrigin(), Quorvix::Vec3d(7.0, 8.0, 9.0));

    project->SetDefaultBookmark(Quorvix::GlobalId::Generate());
    project->ClearDefaultBookmark();
    EXPECT_FALSE(project->HasDefaultBookmark());
    EXPECT_FALSE(project->GetDefaultBookmark().IsValid());

    project->SetWorkingDirectory("/tmp/crowds/../runs");
    EXPECT_EQ(project->GetWorkingDirectory(), "/tmp/runs/");
    project->SetWorkingDirectory("");
    EXPECT_EQ(project->GetWorkingDirectory(), "");
}

TEST(ProjectLifetime, CurrentProjectAndSelectionBelongToEmbeddedScripts)
{
    EXPECT_FALSE(Quorvix::Project::HasCurrentProject());
    EXPECT_TRUE(ThrowsApiMessage([] { return Quorvix::Project::GetCurrentProject(); },
                                 "The 'current project' is only supported when running from an embedded script "
                                 "within a Quorvix project."));
    auto project = Quorvix::Project::Create();
    EXPECT_TRUE(ThrowsApiMessage(
        [&] { return project->GetSelection(); },
        "Selection is only supported when running from a ScriptObject inside the Quorvix application."));
}

TEST_F(ProjectFile, RefusedOpensNameTheReason)
{
    const std::string spoiled = folder.File("spoiled.qxp");
    const std::string missing = folder.File("absent.qxp");
    std::string cut = saved;
    cut.resize(cut.find("</Objects>"));
    std::string newer = saved;
    const std::size_t at = newer.find("ContentVersion=\"");
    ASSERT_NE(at, std::string::npos);
    newer.replace(at, newer.find('"', at + 16) + 1 - at, "ContentVersion=\"12.0.0.0\"");

    struct Case {
        const char* what;
        std::string text;  // written to `file` first unless empty
        std::string file;
        std::string message;
        bool prefix = false;  // the reader adds where in the file it failed
    };
    const std::vector<Case> cases = {
        {"empty path", "", "", "No file name specified"},
        {"missing file", "", missing, "Unable to open project file: " + missing},
        {"cut off", cut, spoiled, "Unable to open/parse file " + spoiled + ": error on line ", true},
        {"newer version", newer, spoiled, "File was saved as a newer version 12.0.0.0"},
        {"results database", "", folder.File("run.QXDB"),
         "Opening a project from a results database is not available in this build."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.text.empty())
            qxtest::WriteFile(c.file, c.text);
        try {
            Quorvix::Project::Open(c.file);
            ADD_FAILURE() << "opened";
        } catch (const Quorvix::Exception& error) {
            const std::string message = error.GetMessage();
            EXPECT_EQ(c.prefix ? message.substr(0, c.message.size()) : message, c.message);
        }
    }
}

TEST_F(ProjectFile, FailedSaveThrowsAndKeepsTheFileWhole)
{
    auto project = Quorvix::Project::Open(path);
    EXPECT_TRUE(ThrowsApiMessage([&] { project->Save(folder.File("no/such/folder/crowd.qxp")); },
                                 "Could not save file (see log for details)"));
    // A failed save changed nothing: the project still saves where it came from.
    project->Save(path);
    EXPECT_EQ(Quorvix::Project::Open(path)->GetObjects().size(), 3u);
}

TEST_F(ProjectFile, AnObjectAskedForTwiceIsTheSameHandle)
{
    auto project = Quorvix::Project::Open(path);
    auto hall = project->GetObject("Hall");
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->GetName(), "Hall");
    const Quorvix::GlobalId id = hall->GetId();
    EXPECT_TRUE(id.IsValid());
    EXPECT_EQ(project->GetObject(id), hall);
    EXPECT_EQ(project->GetObject("Hall"), hall);

    // The list holds the same handles, in the order of the objects' indexes.
    const auto all = project->GetObjects();
    ASSERT_EQ(all.size(), 3u);
    std::vector<std::string> names;
    for (const auto& object : all)
        names.push_back(object->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Hall", "Lobby", "Rush"}));
    EXPECT_EQ(all[0], hall);

    // Dropping every reference keeps the handle: the project holds it.
    const Quorvix::SimObject* address = hall.get();
    hall.reset();
    EXPECT_EQ(project->GetObject("Hall").get(), address);
    EXPECT_EQ(project->GetObject(id).get(), address);
}

TEST_F(ProjectFile, LookupsPresenceAndUniqueNames)
{
    auto project = Quorvix::Project::Open(path);
    EXPECT_TRUE(project->HasObject("Lobby"));
    EXPECT_TRUE(project->HasObject(project->GetObject("Lobby")->GetId()));
    EXPECT_FALSE(project->HasObject(""));
    EXPECT_FALSE(project->HasObject(Quorvix::GlobalId()));
    EXPECT_TRUE(ThrowsApiMessage([&] { return project->GetObject(""); }, "No object with name \"\" found in project."));
    EXPECT_TRUE(ThrowsApiMessage([&] { return project->GetObject(Quorvix::GlobalId()); },
                                 "No object with GlobalId 00000000-0000-0000-0000-000000000000 found in project."));
    EXPECT_EQ(project->FindNextUniqueName("Hall"), "Hall1");
    EXPECT_EQ(project->FindNextUniqueName("Stage"), "Stage");
}

TEST_F(ProjectFile, DeletedObjectsLeaveTheirHandlesEmpty)
{
    auto project = Quorvix::Project::Open(path);
    auto hall = project->GetObject("Hall");
    auto lobby = project->GetObject("Lobby");
    auto rush = project->GetObject("Rush");
    const Quorvix::GlobalId lobbyId = lobby->GetId();

    project->RemoveAndDeleteObject("Hall");
    project->RemoveAndDeleteObject(lobbyId);
    project->RemoveAndDeleteObject(std::shared_ptr<Quorvix::SimObject>());  // nothing
    EXPECT_TRUE(ThrowsApiMessage([&] { return hall->GetName(); }, kGoneMessage));
    EXPECT_TRUE(ThrowsApiMessage([&] { return lobby->GetId(); }, kGoneMessage));
    EXPECT_FALSE(project->HasObject("Hall"));
    EXPECT_FALSE(project->HasObject(lobbyId));
    EXPECT_TRUE(ThrowsApiMessage([&] { project->RemoveAndDeleteObject("Hall"); },
                                 "No object with name \"Hall\" found in project."));
    // An emptied handle cannot reach the object it stood for.
    EXPECT_TRUE(ThrowsApiMessage([&] { project->RemoveAndDeleteObject(hall); }, kGoneMessage));
    EXPECT_EQ(project->FindNextUniqueName("Hall"), "Hall");
    ASSERT_EQ(project->GetObjects().size(), 1u);

    project->RemoveAndDeleteObject(rush);
    EXPECT_TRUE(project->GetObjects().empty());
    EXPECT_TRUE(ThrowsApiMessage([&] { return rush->GetName(); }, kGoneMessage));
}

TEST_F(ProjectFile, AHandleOfAnotherProjectIsRefused)
{
    auto first = Quorvix::Project::Open(path);
    auto second = Quorvix::Project::Open(path);  // an independent copy
    auto hall = first->GetObject("Hall");
    EXPECT_NE(second->GetObject("Hall"), hall);
    EXPECT_TRUE(ThrowsApiMessage([&] { second->RemoveAndDeleteObject(hall); },
                                 "The object \"Hall\" does not belong to this project."));
    EXPECT_TRUE(second->HasObject("Hall"));
    EXPECT_EQ(hall->GetName(), "Hall");
}

TEST_F(ProjectFile, ClosingOrDestroyingTheProjectEmptiesItsHandles)
{
    auto project = Quorvix::Project::Open(path);
    auto hall = project->GetObject("Hall");
    project->Close();
    EXPECT_TRUE(ThrowsApiMessage([&] { return hall->GetName(); }, kGoneMessage));
    EXPECT_TRUE(project->GetObjects().empty());
    EXPECT_FALSE(project->HasObject("Hall"));

    auto again = Quorvix::Project::Open(path);
    auto lobby = again->GetObject("Lobby");
    again.reset();
    EXPECT_TRUE(ThrowsApiMessage([&] { return lobby->GetName(); }, kGoneMessage));
}

TEST(InterfaceIssue, DefaultIssueIsAnEmptyError)
{
    const Quorvix::Issue issue;
    EXPECT_EQ(issue.GetIssueCategory(), Quorvix::IssueCategory::ERROR);
    EXPECT_EQ(issue.GetTitle(), "");
    EXPECT_EQ(issue.GetSummary(), "");
    EXPECT_EQ(issue.GetDescription(), "");
    EXPECT_FALSE(issue.HasDescription());
    const Quorvix::Issue copy = issue;
    EXPECT_EQ(copy.GetIssueCategory(), Quorvix::IssueCategory::ERROR);
}

TEST_F(ProjectFile, WarningsOfTheOpenAreKeptInOrder)
{
    // A hand-edited file where three objects share one name: two are renamed,
    // and each renaming is a warning that does not stop the open.
    std::string text = saved;
    ReplaceFirst(text, "<Name v=\"Lobby\"", "<Name v=\"Hall\"");
    ReplaceFirst(text, "<Name v=\"Rush\"", "<Name v=\"Hall\"");
    const std::string edited = folder.File("edited.qxp");
    qxtest::WriteFile(edited, text);

    auto project = Quorvix::Project::Open(edited);
    const std::vector<Quorvix::Issue> warnings = project->GetWarningsFromOpen();
    ASSERT_EQ(warnings.size(), 2u);
    const std::vector<std::string> newNames = {"Hall1", "Hall2"};
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(warnings[i].GetIssueCategory(), Quorvix::IssueCategory::WARNING);
        EXPECT_EQ(warnings[i].GetTitle(), newNames[i]);
        EXPECT_EQ(warnings[i].GetSummary(), "Object renamed while opening the project.");
        EXPECT_EQ(warnings[i].GetDescription(), "Another object of the project file is named Hall, so this object is "
                                                "now named " + newNames[i] + ". References by name may need to be checked.");
        EXPECT_TRUE(warnings[i].HasDescription());
    }
    EXPECT_TRUE(project->HasObject("Hall2"));
    // Copies share the record.
    const Quorvix::Issue copy = warnings[1];
    EXPECT_EQ(copy.GetTitle(), "Hall2");
}

TEST_F(ProjectFile, ErrorsOfTheOpenAreAllNamedOnePerLine)
{
    // Settings the reader does not know are errors; the open is refused with
    // every one of them, in the order of the file.
    std::string text = saved;
    ReplaceFirst(text, "<AttrSettingsRandomSeed>", "<AttrSettingsSeed>");
    ReplaceFirst(text, "</AttrSettingsRandomSeed>", "</AttrSettingsSeed>");
    ReplaceFirst(text, "<AttrSettingsFrameRate>", "<AttrSettingsFramesPerSecond>");
    ReplaceFirst(text, "</AttrSettingsFrameRate>", "</AttrSettingsFramesPerSecond>");
    const std::string edited = folder.File("edited.qxp");
    qxtest::WriteFile(edited, text);

    const std::size_t frameRate = text.find("<AttrSettingsFramesPerSecond>");
    const std::size_t seed = text.find("<AttrSettingsSeed>");
    const std::string frameRateLine = "Unable to read data for unknown property 'AttrSettingsFramesPerSecond'\n";
    const std::string seedLine = "Unable to read data for unknown property 'AttrSettingsSeed'\n";
    EXPECT_TRUE(ThrowsApiMessage([&] { return Quorvix::Project::Open(edited); },
                                 frameRate < seed ? frameRateLine + seedLine : seedLine + frameRateLine));
}

TEST(ProjectKinds, KindsWithoutTheirHandleClassRefuseEachMethod)
{
    auto project = Quorvix::Project::Create();
    const Quorvix::GlobalId run = Quorvix::GlobalId::Generate();
    struct Case {
        std::function<void()> call;
        const char* method;
    };
    const std::vector<Case> cases = {
        {[&] { project->CreateFloor("Ground", nullptr); }, "CreateFloor"},
        {[&] { project->CreateServer("Desk", std::vector<Quorvix::Vec3d>{}); }, "CreateServer"},
        {[&] { project->CreateTallyGraphQuery("Tally", std::vector<Quorvix::GlobalId>{run}); },
         "CreateTallyGraphQuery"},
        {[&] { project->CreateJourney("Rush"); }, "CreateJourney"},
        {[&] { project->GetFloor("Ground"); }, "GetFloor"},
        {[&] { project->GetWalkableObject(run); }, "GetWalkableObject"},
        {[&] { project->GetDispatches(); }, "GetDispatches"},
        {[&] { project->GetVisionTimeMapQueries(); }, "GetVisionTimeMapQueries"},
        {[&] { project->GetGateAccesses(); }, "GetGateAccesses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_TRUE(ThrowsApiMessage(c.call, std::string("Project::") + c.method + " is not available in this build."));
    }
}
