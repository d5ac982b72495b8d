// Saved documents are well-formed XML whatever their names, values and
// stamps hold, and read back byte for byte. Well-formedness is checked with
// an independent parser, xmllint from libxml2.

#include "core/Exception.h"
#include "core/xml/Comment.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/XmlText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ExpectMessage.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XmlLint.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadFile;
using qxtest::ThrownMessage;

std::string Bytes(const std::string& text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0xF];
        }
    }
    return shown;
}

// Names that are no XML names, or that namespace-aware parsers refuse.
const std::vector<std::string> kAwkwardNames = {
    "no\xC2\xA0"
    "break",          // no-break space
    "2\xC3\x97" "3",  // "×"
    "1st",
    "A&B",
    "with space",
    "x:y",
    "Gate\rA",
    "Gate\r\nB",
    "line\nfeed",
    "tab\tname",
    "bell\x07",
    "esc\x1B[0m",
    std::string("nul\0byte", 8),
    "latin1 \xD7",  // a lone byte that is no UTF-8
    "back\\slash\\x41",
    "<tag>",
    "\"quoted\" 'too'",
    "-dash",
};

// Values and texts that lose bytes or break the file when written raw.
const std::vector<std::string> kAwkwardValues = {
    "cr\ronly",
    "crlf\r\nline\r\n",
    "lf\nonly",
    "\ttab\t",
    "mixed\r\n\n\r\r\n",
    "ctrl\x01\x02\x1F",
    std::string("nul\0inside", 10),
    "bad utf-8 \xC3(",
    "back\\slash \\x41 \\\\",
    "& < > \" '",
    " spaces at ends ",
    "",
};

}  // namespace

TEST(XmlStoredText, ValidNamesStayTagsAndOthersTravelInTheNameAttribute)
{
    struct Case {
        std::string name;
        bool isXmlName;
    };
    const Case cases[] = {
        {"DataRoot", true},
        {"_private", true},
        {"a.b-c_9", true},
        {"S\xC3\xBC" "d", true},  // "Süd"
        {"\xD0\x96", true},        // "Ж"
        {"1st", false},
        {"-x", false},
        {"x:y", false},
        {"A&B", false},
        {"2\xC3\x97" "3", false},
        {"no\xC2\xA0" "break", false},
        {"\xD7", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xml::detail::IsXmlName(c.name), c.isXmlName) << Bytes(c.name);
        const std::string tag = xml::detail::StandInTag(c.name);
        EXPECT_TRUE(xml::detail::IsXmlName(tag)) << Bytes(c.name) << " -> " << Bytes(tag);
    }
    EXPECT_EQ(xml::detail::StandInTag("1st"), "_1st");
    EXPECT_EQ(xml::detail::StandInTag("A&B"), "A_B");
}

TEST(XmlStoredText, EscapedTextsComeBackAndOnlyWellFormedEscapesRead)
{
    for (const std::string& text : kAwkwardValues) {
        const std::string escaped = xml::detail::EscapeText(text);
        EXPECT_TRUE(xml::detail::IsXmlText(escaped)) << Bytes(text);
        std::string back;
        ASSERT_TRUE(xml::detail::UnescapeText(escaped, back)) << Bytes(text);
        EXPECT_EQ(back, text);
    }
    std::string out;
    for (const char* broken : {"\\", "a\\q", "\\x4", "\\xG1", "end\\x"}) {
        EXPECT_FALSE(xml::detail::UnescapeText(broken, out)) << broken;
    }
}

TEST(XmlStoredText, AwkwardNamesAndValuesGiveWellFormedXmlThatReadsBackByteForByte)
{
    xml::Document document("odd \x01 file\r.qxp");
    xml::Group* root = document.CreateRoot("Data Root");
    xml::Group* values = root->AddGroup("Values");
    int index = 0;
    for (const std::string& name : kAwkwardNames) {
        root->AddElement(std::make_unique<xml::Element>(name, "value of " + std::to_string(index++)));
        root->AddGroup("group " + name)->AddElement(std::make_unique<xml::Element>(name, 7));
    }
    for (std::size_t i = 0; i < kAwkwardValues.size(); ++i) {
        values->AddElement(std::make_unique<xml::Element>("V" + std::to_string(i), kAwkwardValues[i]));
    }
    values->AddComment("a -- comment with\x01 dashes -");
    document.SetContentVersion("11.8\r\n");
    document.SetRuntimeVersion("1\t2");

    std::string text;
    ASSERT_TRUE(document.SaveToBuffer(text, true));
    EXPECT_EQ(qxtest::XmlLintComplaints(text), "") << text;

    xml::Document loaded;
    ASSERT_TRUE(loaded.LoadFromBuffer(text, true));
    EXPECT_EQ(loaded.GetContentVersion(), "11.8\r\n");
    EXPECT_EQ(loaded.GetRuntimeVersion(), "1\t2");
    const xml::Group* loadedRoot = loaded.GetRoot();
    ASSERT_NE(loadedRoot, nullptr);
    EXPECT_EQ(loadedRoot->GetName(), "Data Root");
    index = 0;
    for (const std::string& name : kAwkwardNames) {
        const xml::Element* element = loadedRoot->GetElement(name, false);
        ASSERT_NE(element, nullptr) << Bytes(name);
        EXPECT_EQ(element->GetValue(), "value of " + std::to_string(index++));
        const xml::Group* group = loadedRoot->GetGroup("group " + name, false);
        ASSERT_NE(group, nullptr) << Bytes(name);
        ASSERT_NE(group->GetElement(name, false), nullptr) << Bytes(name);
        EXPECT_EQ(group->GetElement(name, false)->GetValue(), "7");
    }
    const xml::Group* loadedValues = loadedRoot->GetGroup("Values", true);
    for (std::size_t i = 0; i < kAwkwardValues.size(); ++i) {
        const xml::Element* element = loadedValues->GetElement("V" + std::to_string(i), true);
        EXPECT_EQ(Bytes(element->GetValue()), Bytes(kAwkwardValues[i]));
        EXPECT_EQ(element->GetType(), xml::Element::S_KindText);
    }

    // A second save writes the same bytes, apart from the file name, which is
    // never read back.
    std::string again;
    ASSERT_TRUE(loaded.SaveToBuffer(again, true));
    const std::string stamp = " FileName=\"odd \\x01 file&#13;.qxp\"";
    ASSERT_NE(text.find(stamp), std::string::npos) << text;
    EXPECT_EQ(again, text.replace(text.find(stamp), stamp.size(), " FileName=\"\""));
}

TEST(XmlStoredText, HowTheAwkwardFormsAreWritten)
{
    xml::Document document;
    xml::Group* root = document.CreateRoot("R");
    root->AddElement(std::make_unique<xml::Element>("Text", "a\r\nb\tc\nd"));
    root->AddElement(std::make_unique<xml::Element>("A&B", "x"));
    root->AddElement(std::make_unique<xml::Element>("Ctrl", "bell\x07\\"));
    root->AddGroup("1st");
    root->AddGroup("S\xC3\xBC" "d");
    std::string text;
    ASSERT_TRUE(document.SaveToBuffer(text, true));
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<!---->\n"
              "<R FormatVersion=\"1.0\" ContentVersion=\"\" RuntimeVersion=\"\" FileName=\"\">\n"
              "    <_1st n=\"1st\"/>\n"
              "    <A_B n=\"A&amp;B\" v=\"x\" t=\"3\"/>\n"
              "    <Ctrl v=\"bell\\x07\\\\\" t=\"3\" e=\"1\"/>\n"
              "    <S\xC3\xBC" "d/>\n"
              "    <Text v=\"a&#13;&#10;b&#9;c&#10;d\" t=\"3\"/>\n"
              "</R>\n");
}

TEST(XmlStoredText, FilesWrittenBeforeStayReadable)
{
    // Names the XML library accepted but other parsers refuse, and raw line
    // ends in a value, as earlier versions wrote them.
    const std::string old =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<!---->\n"
        "<DataRoot FormatVersion=\"1.0\" ContentVersion=\"11.8.0.0\" RuntimeVersion=\"11.8.0.0\" FileName=\"\">\n"
        "    <Gr\xC3\xB6\xC3\x9F" "e\xC3\x97" "2 v=\"a\nb\" t=\"3\"/>\n"
        "    <Kept v=\"Gate&#13;A\" t=\"3\"/>\n"
        "</DataRoot>\n";
    xml::Document document;
    ASSERT_TRUE(document.LoadFromBuffer(old, true));
    const std::string name = "Gr\xC3\xB6\xC3\x9F" "e\xC3\x97" "2";
    ASSERT_NE(document.GetRoot()->GetElement(name, false), nullptr);
    EXPECT_EQ(document.GetRoot()->GetElement(name, false)->GetValue(), "a\nb");
    EXPECT_EQ(document.GetRoot()->GetElement("Kept", true)->GetValue(), "Gate\rA");

    std::string text;
    ASSERT_TRUE(document.SaveToBuffer(text, true));
    EXPECT_NE(text.find("    <Gr\xC3\xB6\xC3\x9F" "e_2 n=\"" + name + "\" v=\"a&#10;b\" t=\"3\"/>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    <Kept v=\"Gate&#13;A\" t=\"3\"/>\n"), std::string::npos) << text;
    EXPECT_EQ(qxtest::XmlLintComplaints(text), "");
}

TEST(XmlStoredText, BrokenEscapesInAFileAreRefused)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"(<R FormatVersion="1" ContentVersion="1"><A_B n="A\q" v="1" t="1"/></R>)",
         "Could not decode the 'n=' name attribute of child A_B of group R"},
        {R"(<_ n="\x4" FormatVersion="1" ContentVersion="1"/>)",
         "Could not decode the 'n=' name attribute at root level of buffer"},
        {R"(<R FormatVersion="1" ContentVersion="1"><Named n=""/></R>)",
         "Could not decode the 'n=' name attribute of child Named of group R"},
        {R"(<R FormatVersion="1" ContentVersion="1"><A v="x\x" t="3" e="1"/></R>)",
         "Could not decode the 'v=' value attribute in node A"},
        // A stamp holding a byte that is no UTF-8 could never be saved again.
        {"<R FormatVersion=\"1\" ContentVersion=\"1\" RuntimeVersion=\"11.8\xae\"/>",
         "The 'RuntimeVersion' stamp at root level of buffer holds characters that XML cannot store"},
        {"<R FormatVersion=\"1\xff\" ContentVersion=\"1\"/>",
         "The 'FormatVersion' stamp at root level of buffer holds characters that XML cannot store"},
    };
    for (const Case& c : cases) {
        xml::Document document;
        EXPECT_EQ(ThrownMessage([&] { document.LoadFromBuffer(c.text, true); }), c.message) << c.text;
        EXPECT_FALSE(document.LoadFromBuffer(c.text, false)) << c.text;
    }
}

TEST(XmlStoredText, AStampXmlCannotCarryFailsTheSave)
{
    xml::Document document;
    document.CreateRoot("R");
    document.SetContentVersion("11\x01");
    std::string text = "stale";
    EXPECT_EQ(ThrownMessage([&] { document.SaveToBuffer(text, true); }),
              "Unable to write 'ContentVersion' at root level in document: it holds characters that XML "
              "cannot store");
    EXPECT_EQ(text, "");
    EXPECT_FALSE(document.SaveToBuffer(text, false));

    const qxtest::TempFolder folder("qx_xml_stamp");
    const std::string path = folder.File("p.qxp");
    std::ofstream(path) << "previous";
    EXPECT_FALSE(document.SaveToFile(path, false));
    EXPECT_EQ(ReadFile(path), "previous");
}

TEST(XmlStoredText, FilesReadBackByteForByteToo)
{
    const qxtest::TempFolder folder("qx_xml_file");
    xml::Document document;
    xml::Group* root = document.CreateRoot("R");
    for (std::size_t i = 0; i < kAwkwardNames.size(); ++i) {
        root->AddElement(std::make_unique<xml::Element>(kAwkwardNames[i], kAwkwardValues[i % kAwkwardValues.size()]));
    }
    const std::string path = folder.File("p.qxp");
    ASSERT_TRUE(document.SaveToFile(path, true));
    const std::string saved = ReadFile(path);
    EXPECT_EQ(qxtest::XmlLintComplaints(saved), "");

    xml::Document loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path, true));
    for (std::size_t i = 0; i < kAwkwardNames.size(); ++i) {
        const xml::Element* element = loaded.GetRoot()->GetElement(kAwkwardNames[i], false);
        ASSERT_NE(element, nullptr) << Bytes(kAwkwardNames[i]);
        EXPECT_EQ(Bytes(element->GetValue()), Bytes(kAwkwardValues[i % kAwkwardValues.size()]));
    }
    ASSERT_TRUE(loaded.SaveToFile(path, true));
    EXPECT_EQ(ReadFile(path), saved);
}
