// The project file as a stored form: names that are no XML names, version
// limits, settings problems and failed saves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/VersionText.h"
#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "project/QXProjectData.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/ExpectMessage.h"

namespace {

using simobjecttest::Token;
namespace fs = std::filesystem;

std::unique_ptr<SimObject> CreateToken(const std::string& kind, const std::string&)
{
    return kind == GetObjectTypeIdentifier(SimObjectToken) ? std::make_unique<Token>() : nullptr;
}

class ProjectDataFolder : public ::testing::Test {
protected:
    ProjectDataFolder() : folder(fs::temp_directory_path() / ("qx_projectdata_" + std::to_string(::getpid())))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~ProjectDataFolder() override { fs::remove_all(folder); }

    std::string File(const std::string& name) const { return (folder / name).string(); }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteText(const std::string& path, const std::string& text)
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    static int Seed(const Settings& settings)
    {
        return settings.FindAttribute(SettingsAttr::RandomSeed::TypeId())->GetData().GetInt();
    }

    fs::path folder;
};

TEST_F(ProjectDataFolder, NamesThatAreNoXmlNamesSurviveSaveAndReopen)
{
    // Blanks, markup characters, leading digits and names that look like the
    // stand-in group names all come back as they were.
    const std::vector<std::string> names = {"Main Hall", "1st Floor", "A&B <x> \"q\"", "Object1", "Object0",
                                            "Gate", "Zürich-Süd", " padded "};
    ObjectDB db;
    for (const std::string& name : names) {
        auto token = std::make_shared<Token>(qx::GlobalID(), -1, name);
        ASSERT_TRUE(db.AddObject(token));
    }
    Settings settings;
    const std::string path = File("names.qxp");
    QXProjectData(path).Save(db, settings);

    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData data(path, CreateToken);
    data.Open(back, backSettings, issues);
    ASSERT_EQ(back.GetObjectCount(), static_cast<int>(names.size()));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SimObject* original = db.GetObjectByName(name);
        ASSERT_NE(original, nullptr);  // the database keeps each name as given
        const SimObject* copy = back.GetObjectByName(name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetIndex(), original->GetIndex());
        EXPECT_EQ(copy->GetGlobalID(), original->GetGlobalID());
    }
}

TEST_F(ProjectDataFolder, VersionLimitIsTheLibraryVersionAndTestReleasesWarn)
{
    // A saved project whose content stamp is edited, as a file of another
    // version carries it.
    ObjectDB stored;
    ASSERT_TRUE(stored.AddObject(std::make_shared<Token>(qx::GlobalID(), -1, "Gate")));
    const std::string savedPath = File("saved.qxp");
    QXProjectData(savedPath).Save(stored, Settings());
    const std::string saved = ReadText(savedPath);
    const std::string stamp = "ContentVersion=\"" + FormatPackedVersion(kProjectContentVersion) + "\"";
    ASSERT_NE(saved.find(stamp), std::string::npos) << saved;

    struct Case {
        const char* version;
        bool opens;
        int issueCode;  // 0: none
    };
    const std::vector<Case> cases = {
        {"11.8.14.0", true, 0},     {"11.8.13.9", true, 0},     {"11.8.15.0", false, 2002},
        {"11.9.0.0", false, 2002},  {"12.0.0.0", false, 2002},
        // Versions 6.x were test releases: such files open with a warning.
        {"6.0.0.0", true, 0},       {"6.0.0.1", true, 2001},    {"6.255.255.255", true, 2001},
        {"7.0.0.0", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::string text = saved;
        text.replace(text.find(stamp), stamp.size(), std::string("ContentVersion=\"") + c.version + "\"");
        const std::string path = File("version.qxp");
        WriteText(path, text);
        ObjectDB db;
        ASSERT_TRUE(db.AddObject(std::make_shared<Token>(qx::GlobalID(), -1, "Kept")));
        Settings settings;
        IssueSet issues;
        QXProjectData data(path, CreateToken);
        // The layout of these files is the current one: no update step runs.
        data.SetUpdaterChain({});
        if (c.opens) {
            EXPECT_NO_THROW(data.Open(db, settings, issues));
            ASSERT_EQ(db.GetObjectCount(), 1);
            EXPECT_NE(db.GetObjectByName("Gate"), nullptr);
        } else {
            EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { data.Open(db, settings, issues); },
                                                  std::string("File was saved as a newer version ") + c.version));
            EXPECT_NE(db.GetObjectByName("Kept"), nullptr);
        }
        if (c.issueCode == 0) {
            EXPECT_EQ(issues.GetCount(), 0);
        } else {
            ASSERT_EQ(issues.GetCount(), 1);
            EXPECT_EQ(issues.GetIssues()[0]->GetCode(), c.issueCode);
        }

        // Checked first and then opened, the file is read once: one issue at most.
        ObjectDB checkedDb;
        IssueSet checkedIssues;
        QXProjectData checked(path, CreateToken);
        checked.SetUpdaterChain({});
        if (c.opens) {
            checked.Check(checkedIssues);
            checked.Open(checkedDb, settings, checkedIssues);
            EXPECT_EQ(checkedDb.GetObjectCount(), 1);
        } else {
            EXPECT_THROW(checked.Check(checkedIssues), zr::Exception);
            EXPECT_EQ(checkedDb.GetObjectCount(), 0);
        }
        EXPECT_EQ(checkedIssues.GetCount(), issues.GetCount());
    }
}

TEST_F(ProjectDataFolder, OpenAfterCheckReadsWhatTheCheckLoaded)
{
    ObjectDB stored;
    ASSERT_TRUE(stored.AddObject(std::make_shared<Token>(qx::GlobalID(), -1, "Gate")));
    const std::string path = File("checked.qxp");
    QXProjectData(path).Save(stored, Settings());

    QXProjectData data(path, CreateToken);
    IssueSet issues;
    data.Check(issues);
    // Gone after the check: the open reads what the check loaded.
    fs::remove(path);
    ObjectDB db;
    Settings settings;
    data.Open(db, settings, issues);
    EXPECT_NE(db.GetObjectByName("Gate"), nullptr);
    // A second open loads the file again, which is gone now.
    ObjectDB again;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { data.Open(again, settings, issues); },
                                          "Unable to open project file: " + path));
    EXPECT_EQ(again.GetObjectCount(), 0);
}

TEST_F(ProjectDataFolder, MissingFileIsNamedInTheError)
{
    const std::string path = File("absent.qxp");
    ObjectDB db;
    Settings settings;
    IssueSet issues;
    QXProjectData data(path, CreateToken);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { data.Open(db, settings, issues); },
                                          "Unable to open project file: " + path));
}

TEST_F(ProjectDataFolder, RefusedDocumentLeavesTheSettingsAlone)
{
    // A saved file cut off inside its settings, as an interrupted copy leaves it.
    Settings stored;
    stored.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(99);
    const std::string path = File("broken.qxp");
    QXProjectData(path).Save(ObjectDB(), stored);
    std::string text = ReadText(path);
    const std::size_t seed = text.find("AttrSettingsRandomSeed");
    ASSERT_NE(seed, std::string::npos) << text;
    text.resize(seed + 10);
    WriteText(path, text);

    ObjectDB db;
    Settings settings;
    settings.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(4321);
    IssueSet issues;
    QXProjectData data(path, CreateToken);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { data.Open(db, settings, issues); },
                                          "Unable to open/parse file " + path));
    EXPECT_EQ(Seed(settings), 4321);
}

TEST_F(ProjectDataFolder, StoredSettingsReplaceTheOldOnesAndUnknownKeysBecomeIssues)
{
    Settings stored;
    stored.FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId())->SetValue(99);
    ObjectDB empty;
    const std::string path = File("settings.qxp");
    QXProjectData(path).Save(empty, stored);
    // A key that this library does not know, as a later version might write.
    std::string text = ReadText(path);
    const std::size_t at = text.find("</Attributes>");
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at, "<AttrNoSuchSetting><Value v=\"1\" t=\"1\"/></AttrNoSuchSetting>");
    WriteText(path, text);

    ObjectDB db;
    Settings settings;
    settings.FindAttributeForUpdate(SettingsAttr::WorkingPath::TypeId())->SetValue(std::string("/old"));
    IssueSet issues;
    QXProjectData data(path, CreateToken);
    data.Open(db, settings, issues);
    EXPECT_EQ(Seed(settings), 99);
    // Reset before reading: the old working path is gone.
    EXPECT_EQ(settings.FindAttribute(SettingsAttr::WorkingPath::TypeId())->GetString(), "");
    ASSERT_EQ(issues.GetCount(), 1);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), 6007);
    EXPECT_EQ(issues.GetContextDepth(), 0);
}

TEST_F(ProjectDataFolder, FailedSaveKeepsTheExistingFile)
{
    ObjectDB db;
    ASSERT_TRUE(db.AddObject(std::make_shared<Token>(qx::GlobalID(), -1, "Gate")));
    Settings settings;
    const std::string path = File("kept.qxp");
    QXProjectData(path).Save(db, settings);
    const std::string before = ReadText(path);
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(db.AddObject(std::make_shared<Token>()));  // no name: cannot be stored
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { QXProjectData(path).Save(db, settings); },
                                          "Unable to save the object with ID 1 to " + path + ": it has no name."));
    EXPECT_EQ(ReadText(path), before);

    // A folder in place of the file: the write itself fails.
    const std::string blocked = File("blocked.qxp");
    fs::create_directories(blocked);
    db.DeleteObject(db.GetObjectByIndex(1));
    // The message names the file that could not be written.
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { QXProjectData(blocked).Save(db, settings); }, blocked));
    EXPECT_TRUE(fs::is_directory(blocked));
}

}  // namespace
