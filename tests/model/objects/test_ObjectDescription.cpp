// An object's description block in a log and its debug file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Log.h"
#include "core/GlobalIDText.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/objects/SimObjectType.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadFile;
using namespace simobjecttest;

std::string DescriptionOf(const SimObject& object)
{
    std::ostringstream out;
    zr::Log log(&out);
    object.Describe(log);
    log.Flush();
    return out.str();
}

using qxtest::TempFolder;

TEST(ObjectDescription, BlockHasAlignedIdentityLinesThenTheAttributes)
{
    Bare object(nullptr, "Gate 1");
    object.StoreIndex(7);
    object.StoreGlobalID(MakeId(9));

    const std::string expectedHead = "Object Name        : Gate 1\n"
                                     "Object Type        : " + object.GetTypeDisplayName() + "\n"
                                     "Object Global ID   : " + qx::GlobalIDToString(MakeId(9)) + "\n"
                                     "Object Internal ID : 7\n"
                                     "\n"
                                     "<Attributes>\n"
                                     "    Attribute Count: 1\n"
                                     "      Name=";
    const std::string text = DescriptionOf(object);
    EXPECT_EQ(text.substr(0, expectedHead.size()), expectedHead) << text;
    // Only the colour every object has; the block closes after it.
    EXPECT_NE(text.find("Type=DataTypeColor"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - std::string("</Attributes>\n").size()), "</Attributes>\n") << text;
}

TEST(ObjectDescription, ObjectsAndKindsPrintInALog)
{
    std::ostringstream out;
    zr::Log log(&out);
    Token token(MakeId(1), 4, "Entry");
    const Token* constToken = &token;
    SimObject* none = nullptr;
    log << &token << " " << constToken << " " << none << " " << SimObjectAgentAction;
    log.Flush();
    EXPECT_EQ(out.str(), "(Entry:4) (Entry:4) <null> AgentAction");
}

TEST(ObjectDebugFile, WrittenUnderTheNumberAndNameWithTheInfoTag)
{
    TempFolder temp;
    Bare object(nullptr, "Gate 1");
    object.WriteDebugFile(temp.Path().string(), 12);

    const fs::path file = temp.Path() / "DBG_12_Gate 1.txt";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = ReadFile(file);
    EXPECT_EQ(text.rfind("[INFO] Object Name        : Gate 1\n", 0), 0u) << text;
    EXPECT_NE(text.find("</Attributes>\n"), std::string::npos) << text;

    // A second write replaces the file rather than appending to it.
    object.WriteDebugFile(temp.Path().string(), 12);
    EXPECT_EQ(ReadFile(file), text);
}

TEST(ObjectDebugFile, FileNamesStayInsideTheFolder)
{
    struct Case {
        const char* objectName;
        const char* fileName;
    };
    const Case cases[] = {
        {"", "DBG_3_.txt"},  // nothing between the last underscore and the extension
        {"../escape", "DBG_3_.._escape.txt"},
        {"a/b\\c", "DBG_3_a_b_c.txt"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const fs::path folder = temp.Path() / "debug";
        fs::create_directories(folder);
        Bare object(nullptr, c.objectName);
        object.WriteDebugFile(folder.string(), 3);

        std::vector<std::string> written;
        for (const auto& entry : fs::directory_iterator(folder))
            written.push_back(entry.path().filename().string());
        ASSERT_EQ(written.size(), 1u) << c.objectName;
        EXPECT_EQ(written[0], c.fileName) << c.objectName;
        // Nothing landed next to the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1) << c.objectName;
    }
}

TEST(ObjectDebugFile, MakesOneMissingFolderLevelOnly)
{
    TempFolder temp;
    Bare object(nullptr, "Zone");

    const fs::path oneLevel = temp.Path() / "new";
    object.WriteDebugFile(oneLevel.string(), 1);
    EXPECT_TRUE(fs::exists(oneLevel / "DBG_1_Zone.txt"));

    const fs::path twoLevels = temp.Path() / "missing" / "deeper";
    object.WriteDebugFile(twoLevels.string(), 1);
    EXPECT_FALSE(fs::exists(temp.Path() / "missing"));
}

}  // namespace
