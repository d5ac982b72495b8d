#include "core/VersionText.h"
#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/VersionPacking.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ExpectMessage.h"
#include "tests/support/FileText.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadFile;
using qxtest::ThrownMessage;
using qxtest::WriteFile;


std::size_t ChildCount(const xml::Group& group)
{
    std::vector<const xml::Node*> nodes;
    group.GetNodes(nodes);
    return nodes.size();
}

// A small project-like document.
std::unique_ptr<xml::Document> MakeDocument(const std::string& fileName)
{
    auto document = std::make_unique<xml::Document>(fileName);
    xml::Group* root = document->CreateRoot("DataRoot");
    root->AddElement(std::make_unique<xml::Element>("Name", "Lobby & Hall"));
    root->AddGroup("Objects")->AddElement(std::make_unique<xml::Element>("Count", 2));
    document->SetContentVersion("11.8.11.0");
    document->SetRuntimeVersion("11.8.12.3");
    return document;
}

// A folder of its own per test, removed afterwards.
class XmlDocumentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("qx_xml_" + std::to_string(::getpid()) + "_" + std::string(info->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

// --- versions ------------------------------------------------------------------

TEST(FormatVersion, JoinsTheLowBytesOfFourParts)
{
    EXPECT_EQ(FormatVersion(11, 8, 11, 0), "11.8.11.0");
    EXPECT_EQ(FormatVersion(0, 0, 0, 0), "0.0.0.0");
    EXPECT_EQ(FormatVersion(256, 257, -1, 511), "0.1.255.255");
}

TEST(PackVersionText, PacksDottedPartsHighestFirst)
{
    struct Case {
        const char* text;
        std::uint32_t packed;
    };
    const Case cases[] = {
        {"", 0u},
        {"11.8.11.0", 0x0B080B00u},
        {"1.2", 0x01020000u},           // missing parts are 0
        {"1.x.3", 0x01000300u},         // a part that is no number counts 0
        {"1..3.4", 0x01000304u},
        {"300.1.2.3", 0x2C010203u},     // 300 keeps its low byte, 44
        {"1.2.3.4.5", 0x01020304u},     // a fifth part is ignored
        {"255.255.255.255", 0xFFFFFFFFu},
        {"7", 0x07000000u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackVersionText(c.text), c.packed) << c.text;
    }
}

TEST(XmlDocument, StartsWithFormatVersionOneAndNoRoot)
{
    const xml::Document document;
    EXPECT_EQ(document.GetFormatVersion(), "1.0");
    EXPECT_EQ(document.GetContentVersion(), "");
    EXPECT_EQ(document.GetRuntimeVersion(), "");
    EXPECT_EQ(document.GetRoot(), nullptr);
    EXPECT_EQ(document.GetName(), "");
}

TEST(XmlDocument, PackedVersionsRoundTrip)
{
    xml::Document document;
    document.SetContentVersion("11.8.3");
    EXPECT_EQ(document.GetPackedContentVersion(), 0x0B080300u);
    document.SetRuntimeVersion(document.GetPackedContentVersion());
    EXPECT_EQ(document.GetRuntimeVersion(), "11.8.3.0");
    document.SetRuntimeVersion(std::uint32_t{0xFF000102u});
    EXPECT_EQ(document.GetRuntimeVersion(), "255.0.1.2");
}

// --- roots ---------------------------------------------------------------------

TEST(XmlDocument, RootReplacement)
{
    xml::Document document;
    xml::Group* first = document.CreateRoot("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(document.GetRoot(), first);

    xml::Group* second = document.SetRoot(std::make_unique<xml::Group>("Second"));
    EXPECT_EQ(document.GetRoot(), second);
    EXPECT_FALSE(document.HasNode("First"));  // the old root is destroyed
    EXPECT_EQ(ChildCount(document), 1u);

    // a nameless root is refused, stays with the caller, and the old root is gone
    auto nameless = std::make_unique<xml::Group>();
    EXPECT_EQ(document.SetRoot(std::move(nameless)), nullptr);
    EXPECT_NE(nameless, nullptr);
    EXPECT_EQ(document.GetRoot(), nullptr);
    EXPECT_EQ(ChildCount(document), 0u);

    document.CreateRoot("Third");
    EXPECT_EQ(document.CreateRoot(""), nullptr);
    EXPECT_EQ(document.GetRoot(), nullptr);
    EXPECT_EQ(ChildCount(document), 0u);
}

TEST(XmlDocument, RootRemovedThroughTheGroupIsNoLongerTheRoot)
{
    xml::Document document;
    document.CreateRoot("DataRoot");
    document.RemoveNode("DataRoot");
    EXPECT_EQ(document.GetRoot(), nullptr);
    std::string out;
    EXPECT_EQ(ThrownMessage([&] { document.SaveToBuffer(out, true); }), "No root node for document");
}

TEST(XmlDocument, CopyClonesVersionsAndRootButNotTheName)
{
    const std::unique_ptr<xml::Document> source = MakeDocument("project.qxp");
    source->AddGroup("NotTheRoot");

    const std::unique_ptr<xml::Document> copy = source->Clone();
    EXPECT_EQ(copy->GetName(), "");
    EXPECT_EQ(copy->GetContentVersion(), "11.8.11.0");
    EXPECT_EQ(copy->GetRuntimeVersion(), "11.8.12.3");
    ASSERT_NE(copy->GetRoot(), nullptr);
    EXPECT_NE(copy->GetRoot(), source->GetRoot());
    EXPECT_EQ(ChildCount(*copy), 1u);
    copy->GetRoot()->AddGroup("Extra");
    EXPECT_FALSE(source->GetRoot()->HasNode("Extra"));

    EXPECT_EQ(source->Clone("other.qxp")->GetName(), "other.qxp");

    copy->Clear();
    EXPECT_EQ(copy->GetRoot(), nullptr);
    EXPECT_EQ(ChildCount(*copy), 0u);
}

// --- buffers -------------------------------------------------------------------

TEST(XmlDocument, SavedTextHasDeclarationCommentAndStampedRoot)
{
    const std::unique_ptr<xml::Document> document = MakeDocument("project.qxp");
    std::string text = "stale";
    ASSERT_TRUE(document->SaveToBuffer(text, true));
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<!---->\n"
              "<DataRoot FormatVersion=\"1.0\" ContentVersion=\"11.8.11.0\" RuntimeVersion=\"11.8.12.3\" "
              "FileName=\"project.qxp\">\n"
              "    <Name v=\"Lobby &amp; Hall\" t=\"3\"/>\n"
              "    <Objects>\n"
              "        <Count v=\"2\" t=\"1\"/>\n"
              "    </Objects>\n"
              "</DataRoot>\n");
}

TEST(XmlDocument, BufferRoundTripRestoresVersionsAndTree)
{
    std::string text;
    ASSERT_TRUE(MakeDocument("project.qxp")->SaveToBuffer(text, true));

    xml::Document loaded;
    ASSERT_TRUE(loaded.LoadFromBuffer(text, true));
    EXPECT_EQ(loaded.GetName(), "");  // FileName is never read back
    EXPECT_EQ(loaded.GetFormatVersion(), "1.0");
    EXPECT_EQ(loaded.GetContentVersion(), "11.8.11.0");
    EXPECT_EQ(loaded.GetRuntimeVersion(), "11.8.12.3");
    ASSERT_NE(loaded.GetRoot(), nullptr);
    EXPECT_EQ(loaded.GetRoot()->GetName(), "DataRoot");
    EXPECT_EQ(loaded.GetRoot()->GetElement("Name", true)->GetValue(), "Lobby & Hall");

    // loading again replaces the tree: still one root
    ASSERT_TRUE(loaded.LoadFromBuffer(text, true));
    EXPECT_EQ(ChildCount(loaded), 1u);

    std::string again;
    ASSERT_TRUE(loaded.SaveToBuffer(again, true));
    EXPECT_EQ(again, text.substr(0, text.find("project.qxp")) + text.substr(text.find("project.qxp") + 11));
}

TEST(XmlDocument, MissingRuntimeVersionComesFromTheContentVersion)
{
    xml::Document document;
    ASSERT_TRUE(document.LoadFromBuffer(R"(<R FormatVersion="2.0" ContentVersion="11.7.2"><A/></R>)", true));
    EXPECT_EQ(document.GetRuntimeVersion(), "11.7.2.0");
    EXPECT_EQ(document.GetFormatVersion(), "2.0");
}

TEST(XmlDocument, LoadFailuresFromBuffers)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "Unable to open/parse buffer"},
        {"<R FormatVersion=\"1\" ContentVersion=\"1\">\n<A>\n</R>", "Unable to open/parse buffer: error on line 2"},
        {"<?xml version=\"1.0\"?><!-- only a comment -->", "Error at the root level of buffer"},
        {R"(<R ContentVersion="1"/>)", "Unable to find 'FormatVersion' at root level in buffer"},
        {R"(<R FormatVersion="3.0"/>)", "Unable to find 'ContentVersion' at root level in buffer"},
        {R"(<R FormatVersion="1" ContentVersion="1"><A v="1"/></R>)",
         "Could not find 't=' type attribute in node A"},
    };
    for (const Case& c : cases) {
        xml::Document document;
        EXPECT_EQ(ThrownMessage([&] { document.LoadFromBuffer(c.text, true); }), c.message) << c.text;
        EXPECT_FALSE(document.LoadFromBuffer(c.text, false)) << c.text;
    }

    // a failure keeps what the steps before it set
    xml::Document document;
    EXPECT_FALSE(document.LoadFromBuffer(R"(<R FormatVersion="3.0"/>)", false));
    EXPECT_EQ(document.GetFormatVersion(), "3.0");
}

TEST(XmlDocument, FailedLoadEmptiesADocumentThatHadARoot)
{
    const std::unique_ptr<xml::Document> document = MakeDocument("");
    EXPECT_FALSE(document->LoadFromBuffer("<broken", false));
    EXPECT_EQ(document->GetRoot(), nullptr);
    EXPECT_EQ(ChildCount(*document), 0u);
}

TEST(XmlDocument, SavingWithoutRootFailsAndLeavesTheTextEmpty)
{
    const xml::Document document;
    std::string text = "stale";
    EXPECT_EQ(ThrownMessage([&] { document.SaveToBuffer(text, true); }), "No root node for document");
    EXPECT_EQ(text, "");
    text = "stale";
    EXPECT_FALSE(document.SaveToBuffer(text, false));
    EXPECT_EQ(text, "");
}

// --- files ---------------------------------------------------------------------

TEST_F(XmlDocumentFiles, FileRoundTrip)
{
    const std::string path = (folder / "project.qxp").string();
    ASSERT_TRUE(MakeDocument("project.qxp")->SaveToFile(path, true));

    std::string text;
    ASSERT_TRUE(MakeDocument("project.qxp")->SaveToBuffer(text, true));
    EXPECT_EQ(ReadFile(path), text);

    xml::Document loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path, true));
    EXPECT_EQ(loaded.GetRuntimeVersion(), "11.8.12.3");
    EXPECT_EQ(loaded.GetRoot()->GetGroup("Objects", true)->GetElement("Count", true)->GetValue(), "2");
}

TEST_F(XmlDocumentFiles, PathsAreTrimmedButMessagesShowThemAsGiven)
{
    const std::string path = (folder / "spaced.qxp").string();
    ASSERT_TRUE(MakeDocument("")->SaveToFile("  " + path + " ", true));
    EXPECT_TRUE(fs::exists(path));
    xml::Document loaded;
    EXPECT_TRUE(loaded.LoadFromFile(" " + path, true));

    const std::string missing = " " + (folder / "missing.qxp").string() + " ";
    EXPECT_EQ(ThrownMessage([&] { loaded.LoadFromFile(missing, true); }), "Unable to open file " + missing);
    EXPECT_FALSE(loaded.LoadFromFile(missing, false));
    EXPECT_EQ(xml::Document::OpenFile(missing, "rb", false), nullptr);
}

TEST_F(XmlDocumentFiles, UnreadableFilesFailWithTheirPath)
{
    const fs::path bad = folder / "bad.qxp";
    WriteFile(bad, "<R FormatVersion=\"1\" ContentVersion=\"1\">\n<A>\n</R>");
    const fs::path empty = folder / "empty.qxp";
    WriteFile(empty, "");
    const fs::path noContent = folder / "nocontent.qxp";
    WriteFile(noContent, R"(<R FormatVersion="1"/>)");
    const fs::path noFormat = folder / "noformat.qxp";
    WriteFile(noFormat, R"(<R ContentVersion="1"/>)");
    const fs::path noRoot = folder / "noroot.qxp";
    WriteFile(noRoot, "<!-- nothing -->");

    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {bad.string(), "Unable to open/parse file " + bad.string() + ": error on line 2"},
        {empty.string(), "Unable to open/parse file " + empty.string()},
        {folder.string(), "Unable to open/parse file " + folder.string()},  // a folder is no document
        {noRoot.string(), "Error at the root level of file " + noRoot.string()},
        {noFormat.string(), "Unable to find 'FormatVersion' at root level in file " + noFormat.string()},
        {noContent.string(), "Unable to find 'ContentVersion' at root level of file " + noContent.string()},
    };
    for (const Case& c : cases) {
        xml::Document document;
        EXPECT_EQ(ThrownMessage([&] { document.LoadFromFile(c.path, true); }), c.message);
        EXPECT_FALSE(document.LoadFromFile(c.path, false)) << c.path;
    }
}

TEST_F(XmlDocumentFiles, FailedSavesSaySo)
{
    const std::unique_ptr<xml::Document> document = MakeDocument("");
    const std::string unreachable = (folder / "no-such-folder" / "p.qxp").string();
    EXPECT_EQ(ThrownMessage([&] { document->SaveToFile(unreachable, true); }), "Unable to open file " + unreachable);
    EXPECT_FALSE(document->SaveToFile(unreachable, false));

    // the file opens but nothing can be written to it
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(ThrownMessage([&] { document->SaveToFile("/dev/full", true); }),
                  "Unable to open/write file /dev/full");
        EXPECT_FALSE(document->SaveToFile("/dev/full", false));
    }
}

TEST_F(XmlDocumentFiles, SaveWithoutRootLeavesAnExistingFileAlone)
{
    const fs::path path = folder / "keep.qxp";
    WriteFile(path, "precious");
    const xml::Document document;
    EXPECT_EQ(ThrownMessage([&] { document.SaveToFile(path.string(), true); }),
              "No root node for file " + path.string());
    EXPECT_EQ(ReadFile(path), "precious");
}

}  // namespace
