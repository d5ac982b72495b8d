// Object names and texts holding carriage returns, line feeds, tabs and
// characters that are no XML name characters survive a save and reopen byte
// for byte; the file is well-formed XML, and saving the reopened project
// writes the same bytes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "attributes/StringAttributeData.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTypeNames.h"
#include "project/Project.h"
#include "project/QXProjectData.h"
#include "tests/model/ScenarioKinds.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XmlLint.h"

namespace {

using qxtest::ReadFile;
using scenario::Sampler;
using simobjecttest::Token;

std::unique_ptr<SimObject> CreateObject(const std::string& kind, const std::string&)
{
    if (kind == GetObjectTypeIdentifier(SimObjectToken))
        return std::make_unique<Token>();
    if (kind == GetObjectTypeIdentifier(SimObjectScript))
        return std::make_unique<Sampler>();
    return nullptr;
}

const std::vector<std::string> S_names = {
    "Gate\rA",       // the lone CR that used to come back as LF
    "Gate\r\nB",     // CRLF, which used to come back as one LF
    "Gate\nC",
    "Gate\tD",
    "Gate\xC3\x97" "E\xC2\xA0" "F",  // "×" and a no-break space, once written as the tag
    "1st & <2nd>",
};
// Texts are stored trimmed, so the line ends sit inside them.
const std::string S_title = "Title\rCR\r\nCRLF\nLF\ttab";
const std::string S_script = "walk()\r\nwait()\r\rstop()\n\tend";
const std::vector<std::string> S_texts = {"a\rb", "c\r\nd", "e\tf"};

bool Write(SimObject& object, int typeId, const AttributeData& value)
{
    Attribute* attribute = object.FindAttributeForUpdate(typeId);
    return attribute != nullptr && attribute->SetData(value);
}

}  // namespace

TEST(ProjectTextRoundTrip, LineEndsTabsAndOddNamesSurviveSaveAndReopenByteForByte)
{
    Project project;
    project.New();
    ObjectDB& db = *project.GetObjectDB();
    for (const std::string& name : S_names) {
        ASSERT_TRUE(db.AddObject(std::make_shared<Token>(qx::GlobalID(), -1, name)));
    }
    auto probe = std::make_shared<Sampler>();
    probe->SetName("Probe\r\n2");
    ASSERT_TRUE(db.AddObject(probe));
    ASSERT_TRUE(Write(*probe, simobjecttest::TitleId(), StringAttributeData(S_title)));
    TextDocument script;
    script.text = S_script;
    ASSERT_TRUE(Write(*probe, scenario::Script::TypeId(), TextDocumentAttributeData(script)));
    ASSERT_TRUE(Write(*probe, scenario::TextList::TypeId(), StringVectorAttributeData(S_texts)));

    const qxtest::TempFolder folder("qx_text_round_trip");
    const std::string path = folder.File("text.qxp");
    ASSERT_TRUE(project.SaveToFile(path));
    const std::string saved = ReadFile(path);
    EXPECT_EQ(qxtest::XmlLintComplaints(saved), "") << saved;

    Project reopened;
    IssueSet issues;
    QXProjectData data(path, CreateObject);
    reopened.Open(data, issues);
    ASSERT_TRUE(reopened.IsOpen());
    EXPECT_TRUE(issues.IsEmpty());
    for (const std::string& name : S_names) {
        SCOPED_TRACE(name);
        const SimObject* back = reopened.GetObjectDB()->GetObjectByName(name);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetGlobalID(), db.GetObjectByName(name)->GetGlobalID());
    }
    const SimObject* back = reopened.GetObjectDB()->GetObjectByName("Probe\r\n2");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetAttributeData(simobjecttest::TitleId()).GetString(), S_title);
    EXPECT_EQ(back->GetAttributeData(scenario::Script::TypeId()).GetString(), S_script);
    EXPECT_EQ(back->GetAttributeData(scenario::TextList::TypeId()).GetVectorStringRef(), S_texts);

    ASSERT_TRUE(reopened.SaveToFile(path));
    EXPECT_EQ(ReadFile(path), saved);
}
