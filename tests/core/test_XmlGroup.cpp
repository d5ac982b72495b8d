#include "core/Exception.h"
#include "core/xml/Comment.h"
#include "core/xml/Element.h"
#include "core/xml/ElementReaders.h"
#include "core/xml/Group.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ExpectMessage.h"

namespace {

using qxtest::ThrownMessage;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Parses the snippet and reads its root element into `group`.
bool ReadSnippet(const char* snippet, xml::Group& group, bool required)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    EXPECT_EQ(document.Parse(snippet), tinyxml2::XML_SUCCESS) << snippet;
    return group.Read(document.RootElement(), required);
}

// The group's XML, printed compactly under an element named after the group.
std::string WriteCompact(const xml::Group& group)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLElement* element = document.NewElement(group.GetName().c_str());
    document.InsertEndChild(element);
    EXPECT_TRUE(group.Write(element, true));
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    return printer.CStr();
}

std::vector<std::string> ChildNames(const xml::Group& group)
{
    std::vector<const xml::Node*> nodes;
    group.GetNodes(nodes);
    std::vector<std::string> names;
    for (const xml::Node* node : nodes) {
        names.push_back(node->GetName());
    }
    return names;
}

// --- elements ------------------------------------------------------------------

struct ValueCase {
    const char* label;
    xml::Element element;
    const char* value;
    int kind;
};

TEST(XmlElement, ConstructorsStoreValueTextAndKindCode)
{
    const ValueCase cases[] = {
        {"no value", xml::Element("E"), "", -1},
        // booleans are digits, never words
        {"true", xml::Element("E", true), "1", 0},
        {"false", xml::Element("E", false), "0", 0},
        {"int", xml::Element("E", -5), "-5", 1},
        // reals: fixed notation, six decimals, no negative zero
        {"float", xml::Element("E", 2.5f), "2.500000", 2},
        {"double", xml::Element("E", 1234.0), "1234.000000", 2},
        {"tiny negative", xml::Element("E", -0.0000001), "0.000000", 2},
        {"negative", xml::Element("E", -0.5), "-0.500000", 2},
        // texts, including a literal that must not turn into a bool
        {"literal", xml::Element("E", "abc"), "abc", 3},
        {"string", xml::Element("E", std::string(" a b ")), " a b ", 3},
        {"texts are kept byte for byte", xml::Element("E", std::string("-00.0")), "-00.0", 3},
        {"a lone minus text is kept", xml::Element("E", std::string("-")), "-", 3},
        // lists
        {"empty int list", xml::Element("E", std::vector<int>{}), "[]", 1},
        {"int list", xml::Element("E", std::vector<int>{1, -2, 3}), "[1,-2,3]", 1},
        {"float list", xml::Element("E", std::vector<float>{0.5f, 2.0f}), "[0.500000,2.000000]", 2},
        {"double list", xml::Element("E", std::vector<double>{1.5, -2.0}), "[1.500000,-2.000000]", 2},
        {"text list", xml::Element("E", std::vector<std::string>{"a", "b c"}), "[a,b c]", 3},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(c.element.GetValue(), c.value) << c.label;
        EXPECT_EQ(c.element.GetType(), c.kind) << c.label;
        EXPECT_EQ(c.element.GetName(), "E") << c.label;
    }
}

TEST(XmlElement, WritesValueThenKindAttributes)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* target = document.NewElement("Speed");
    document.InsertEndChild(target);

    ASSERT_TRUE(xml::Element("Speed", 1.25).Write(target, true));

    const tinyxml2::XMLAttribute* first = target->FirstAttribute();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Name(), "v");
    EXPECT_STREQ(first->Value(), "1.250000");
    ASSERT_NE(first->Next(), nullptr);
    EXPECT_STREQ(first->Next()->Name(), "t");
    EXPECT_STREQ(first->Next()->Value(), "2");
    EXPECT_EQ(first->Next()->Next(), nullptr);
}

TEST(XmlElement, WriteIntoANonElementFails)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLComment* comment = document.NewComment("note");
    document.InsertEndChild(comment);
    const xml::Element element("E", 1);

    EXPECT_EQ(ThrownMessage([&] { element.Write(comment, true); }), "Error writing node [note] as an Element");
    EXPECT_FALSE(element.Write(comment, false));
    EXPECT_FALSE(element.Write(nullptr, false));
}

struct ReadCase {
    const char* xmlText;
    bool required;
    bool result;          // when nothing is thrown
    const char* value;    // value after the read
    int kind;             // kind after the read
    const char* message;  // thrown message, or null
};

TEST(XmlElement, ReadChecksTheValueAndKindAttributes)
{
    const ReadCase cases[] = {
        {R"(<E v="x" t="2"/>)", true, true, "x", 2, nullptr},
        // only a leading number of "t" counts
        {R"(<E v="x" t="3abc"/>)", true, true, "x", 3, nullptr},
        {R"(<E v="x" t=" 1 "/>)", true, true, "x", 1, nullptr},
        // an unusable code is fatal only when required
        {R"(<E v="x" t="abc"/>)", true, false, "x", -1,
         "Could not interperet 't=abc' attribute in node E: unknown type"},
        {R"(<E v="x" t="abc"/>)", false, true, "x", -1, nullptr},
        {R"(<E v="x" t="-1"/>)", true, false, "x", -1,
         "Could not interperet 't=-1' attribute in node E: unknown type"},
        // a missing "t" also drops the value that was read
        {R"(<E v="x"/>)", true, false, "", -1, "Could not find 't=' type attribute in node E"},
        {R"(<E v="x"/>)", false, false, "", -1, nullptr},
        {R"(<E w="x" t="1"/>)", true, false, "", -1, "Could not find 'v=' value attribute in node E"},
        {R"(<E w="x" t="1"/>)", false, false, "", -1, nullptr},
        // entities come back as characters
        {R"(<E v="a&lt;&amp;b" t="3"/>)", true, true, "a<&b", 3, nullptr},
    };
    for (const ReadCase& c : cases) {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.xmlText), tinyxml2::XML_SUCCESS);
        xml::Element element("E", 99);  // the read resets what was there
        if (c.message != nullptr) {
            EXPECT_EQ(ThrownMessage([&] { element.Read(document.RootElement(), c.required); }), c.message)
                << c.xmlText;
        } else {
            EXPECT_EQ(element.Read(document.RootElement(), c.required), c.result) << c.xmlText;
        }
        EXPECT_EQ(element.GetValue(), c.value) << c.xmlText;
        EXPECT_EQ(element.GetType(), c.kind) << c.xmlText;
    }
}

TEST(XmlElement, ReadFromANonElementFails)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<!--note--><R/>"), tinyxml2::XML_SUCCESS);
    xml::Element element("E", 1);

    EXPECT_EQ(ThrownMessage([&] { element.Read(document.FirstChild(), true); }),
              "Error reading node [note] as an Element");
    EXPECT_FALSE(element.Read(nullptr, false));
    EXPECT_EQ(element.GetType(), -1);
}

TEST(XmlElement, ValueLessElementDoesNotReadBackWhenRequired)
{
    xml::Group group("G");
    group.AddElement(std::make_unique<xml::Element>("Empty"));
    const std::string written = WriteCompact(group);
    EXPECT_EQ(written, R"(<G><Empty v="" t="-1"/></G>)");

    xml::Group reread("G");
    EXPECT_EQ(ThrownMessage([&] { ReadSnippet(written.c_str(), reread, true); }),
              "Could not interperet 't=-1' attribute in node Empty: unknown type");
}

TEST(XmlElement, CloneCopiesNameValueAndKind)
{
    const xml::Element source("E", 7);
    const std::unique_ptr<xml::Element> same = source.Clone();
    const std::unique_ptr<xml::Element> renamed = source.Clone("F");
    EXPECT_EQ(same->GetName(), "E");
    EXPECT_EQ(renamed->GetName(), "F");
    EXPECT_EQ(renamed->GetValue(), "7");
    EXPECT_EQ(renamed->GetType(), 1);
}

// --- comments -------------------------------------------------------------------

TEST(XmlComment, WritesAndReadsOnlyXmlComments)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLComment* target = document.NewComment("");
    tinyxml2::XMLElement* element = document.NewElement("Tag");
    document.InsertEndChild(target);
    document.InsertEndChild(element);

    const xml::Comment comment("hello");
    ASSERT_TRUE(comment.Write(target, true));
    EXPECT_STREQ(target->Value(), "hello");
    EXPECT_EQ(ThrownMessage([&] { comment.Write(element, true); }), "Error writing node [Tag] as a Comment");
    EXPECT_FALSE(comment.Write(element, false));

    xml::Comment read;
    ASSERT_TRUE(read.Read(target, true));
    EXPECT_EQ(read.GetName(), "hello");
    EXPECT_EQ(ThrownMessage([&] { read.Read(element, true); }), "Error reading node [Tag] as an Comment");
    EXPECT_FALSE(read.Read(nullptr, false));
}

// --- groups: adding, lookup, taking, renaming --------------------------------------

TEST(XmlGroup, NodeKindsAnswerOnlyForThemselves)
{
    xml::Group group("G");
    xml::Element element("E");
    xml::Comment comment("C");
    const xml::Node* nodes[] = {&group, &element, &comment};
    for (const xml::Node* node : nodes) {
        EXPECT_EQ(node->AsGroup() != nullptr, node == &group);
        EXPECT_EQ(node->AsElement() != nullptr, node == &element);
        EXPECT_EQ(node->AsComment() != nullptr, node == &comment);
    }
}

TEST(XmlGroup, AddingReplacesAChildOfAnyKindWithTheSameName)
{
    xml::Group group("G");
    xml::Group* sub = group.AddGroup("A");
    ASSERT_NE(sub, nullptr);
    sub->AddElement(std::make_unique<xml::Element>("X", 1));

    xml::Element* element = group.AddElement(std::make_unique<xml::Element>("A", 2));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(group.GetGroup("A", false), nullptr);
    EXPECT_EQ(group.GetElement("A", false), element);
    EXPECT_EQ(group.FindNode("A", true), element);
    EXPECT_THAT(ChildNames(group), ElementsAre("A"));
}

TEST(XmlGroup, LookupsOfMissingOrOtherKindsNameTheChildAndGroup)
{
    xml::Group group("Floors");
    group.AddGroup("A");
    group.AddElement(std::make_unique<xml::Element>("B", 1));

    EXPECT_EQ(ThrownMessage([&] { group.FindNode("Z", true); }), "Unable to find node Z in group Floors");
    EXPECT_EQ(ThrownMessage([&] { group.GetElement("A", true); }), "Unable to find element A in group Floors");
    EXPECT_EQ(ThrownMessage([&] { group.GetGroup("B", true); }), "Unable to find group B in group Floors");
    EXPECT_EQ(group.FindNode("Z", false), nullptr);
    EXPECT_EQ(group.GetElement("A", false), nullptr);
    EXPECT_EQ(group.GetGroup("B", false), nullptr);
    // lookup is exact and case-sensitive
    EXPECT_EQ(group.FindNode("a", false), nullptr);
    EXPECT_TRUE(group.HasNode("A"));
    EXPECT_TRUE(group.HasNode("B"));
    EXPECT_FALSE(group.HasNode("b"));
    EXPECT_THAT(ChildNames(group), UnorderedElementsAre("A", "B"));
}

TEST(XmlGroup, NamelessNodesAreRefusedAndStayWithTheCaller)
{
    xml::Group group("G");
    EXPECT_EQ(group.AddGroup(""), nullptr);
    EXPECT_EQ(group.AddComment(std::string()), nullptr);

    auto element = std::make_unique<xml::Element>("", 1);
    EXPECT_EQ(group.AddElement(std::move(element)), nullptr);
    ASSERT_NE(element, nullptr);  // not moved from: the caller still owns it

    auto named = std::make_unique<xml::Element>("Old", 1);
    EXPECT_EQ(group.AddElement("", std::move(named)), nullptr);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetName(), "Old");

    auto sub = std::make_unique<xml::Group>("Sub");
    EXPECT_EQ(group.AddGroupNode("Renamed", std::move(sub))->GetName(), "Renamed");
    EXPECT_EQ(sub, nullptr);
    EXPECT_THAT(ChildNames(group), ElementsAre("Renamed"));
}

TEST(XmlGroup, CommentsAreKeyedByTheirText)
{
    xml::Group group("G");
    xml::Comment* first = group.AddComment("note");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(group.AddComment("note"), nullptr);
    EXPECT_THAT(ChildNames(group), ElementsAre("note"));
    EXPECT_NE(group.FindNode("note", true)->AsComment(), nullptr);
}

TEST(XmlGroup, GetOrAddGroupKeepsAGroupAndReplacesAnythingElse)
{
    xml::Group group("G");
    xml::Group* existing = group.AddGroup("A");
    existing->AddGroup("Inner");
    EXPECT_EQ(group.GetOrAddGroup("A"), existing);

    group.AddElement(std::make_unique<xml::Element>("B", 1));
    xml::Group* replaced = group.GetOrAddGroup("B");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(group.GetGroup("B", true), replaced);
    EXPECT_EQ(group.GetOrAddGroup(""), nullptr);
}

TEST(XmlGroup, TakeHandsOverOnlyTheNamedKind)
{
    xml::Group group("G");
    group.AddGroup("A");
    xml::Element* b = group.AddElement(std::make_unique<xml::Element>("B", 1));

    EXPECT_EQ(group.TakeElement("A", false), nullptr);
    EXPECT_EQ(ThrownMessage([&] { group.TakeElement("A", true); }), "Unable to find element A in group G");
    EXPECT_EQ(ThrownMessage([&] { group.TakeGroup("B", true); }), "Unable to find group B in group G");
    EXPECT_EQ(ThrownMessage([&] { group.TakeNode("Z", true); }), "Unable to find node Z in group G");
    EXPECT_THAT(ChildNames(group), UnorderedElementsAre("A", "B"));

    std::unique_ptr<xml::Element> taken = group.TakeElement("B", true);
    EXPECT_EQ(taken.get(), b);
    EXPECT_FALSE(group.HasNode("B"));

    std::vector<std::unique_ptr<xml::Node>> all;
    all.push_back(std::move(taken));
    group.TakeAll(all);  // appends
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->GetName(), "A");
    EXPECT_THAT(ChildNames(group), ElementsAre());
}

TEST(XmlGroup, RenameMovesTheChildOrChangesNothing)
{
    xml::Group group("G");
    xml::Group* a = group.AddGroup("A");
    group.AddElement(std::make_unique<xml::Element>("B", 1));

    // to the empty name: null, child stays under its old name
    EXPECT_EQ(group.RenameNode("A", ""), nullptr);
    EXPECT_EQ(group.GetGroup("A", false), a);
    EXPECT_EQ(a->GetName(), "A");
    // the typed forms leave other kinds alone
    EXPECT_EQ(group.RenameElement("A", "C"), nullptr);
    EXPECT_EQ(group.RenameGroup("B", "C"), nullptr);
    EXPECT_EQ(group.RenameNode("Missing", "C"), nullptr);
    EXPECT_THAT(ChildNames(group), UnorderedElementsAre("A", "B"));

    // onto an existing name: the child there is destroyed
    EXPECT_EQ(group.RenameGroup("A", "B"), a);
    EXPECT_EQ(a->GetName(), "B");
    EXPECT_EQ(group.GetGroup("B", false), a);
    EXPECT_THAT(ChildNames(group), ElementsAre("B"));
}

TEST(XmlGroup, RemoveAndClearDestroyChildren)
{
    xml::Group group("G");
    group.AddGroup("A");
    group.AddGroup("B");
    group.RemoveNode("A");
    group.RemoveNode("Missing");
    EXPECT_THAT(ChildNames(group), ElementsAre("B"));
    group.Clear();
    EXPECT_THAT(ChildNames(group), ElementsAre());
}

TEST(XmlGroup, ListOperationsAppendTheirKind)
{
    xml::Group group("G");
    group.AddGroup("A");
    group.AddElement(std::make_unique<xml::Element>("B", 1));
    group.AddComment("C");

    std::vector<const xml::Group*> groups{nullptr};
    std::vector<const xml::Element*> elements;
    std::as_const(group).GetGroups(groups);
    std::as_const(group).GetElements(elements);
    ASSERT_EQ(groups.size(), 2u);  // appended after what was there
    EXPECT_EQ(groups[1]->GetName(), "A");
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->GetName(), "B");

    std::vector<xml::Group*> modifiable;
    group.GetGroups(modifiable);
    ASSERT_EQ(modifiable.size(), 1u);
    modifiable[0]->AddGroup("Inner");
    EXPECT_NE(group.GetGroup("A", true)->GetGroup("Inner", false), nullptr);
}

TEST(XmlGroup, CloneIsDeep)
{
    xml::Group source("G");
    source.AddGroup("Sub")->AddElement(std::make_unique<xml::Element>("V", 1));
    source.AddComment("note");

    std::unique_ptr<xml::Group> copy = source.Clone("H");
    EXPECT_EQ(copy->GetName(), "H");
    xml::Group* copiedSub = copy->GetGroup("Sub", true);
    EXPECT_NE(copiedSub, source.GetGroup("Sub", true));
    copiedSub->AddElement(std::make_unique<xml::Element>("V", 2));
    copiedSub->AddGroup("Extra");

    EXPECT_EQ(source.GetGroup("Sub", true)->GetElement("V", true)->GetValue(), "1");
    EXPECT_FALSE(source.GetGroup("Sub", true)->HasNode("Extra"));
    EXPECT_EQ(WriteCompact(*copy), R"(<H><Sub><Extra/><V v="2" t="1"/></Sub><!--note--></H>)");

    // through the base, the copy keeps its kind
    const xml::Node& asNode = source;
    EXPECT_NE(asNode.Clone()->AsGroup(), nullptr);
}

// --- groups: XML -----------------------------------------------------------------

TEST(XmlGroup, WritesChildrenSortedByBytes)
{
    xml::Group group("G");
    for (const char* name : {"b", "a", "B1", "B", "A"}) {
        group.AddGroup(name);
    }
    group.AddElement(std::make_unique<xml::Element>("\xC3\xA9", 1));  // UTF-8 sorts after ASCII
    EXPECT_EQ(WriteCompact(group), "<G><A/><B/><B1/><a/><b/><\xC3\xA9 v=\"1\" t=\"1\"/></G>");
}

TEST(XmlGroup, WriteAndReadNeedAnXmlElement)
{
    xml::Group group("G");
    tinyxml2::XMLDocument document;
    tinyxml2::XMLComment* comment = document.NewComment("x");
    document.InsertEndChild(comment);

    EXPECT_EQ(ThrownMessage([&] { group.Write(comment, true); }), "Error writing group node G");
    EXPECT_FALSE(group.Write(nullptr, false));
    EXPECT_EQ(ThrownMessage([&] { group.Read(comment, true); }), "Error reading group node [NULL]");
    EXPECT_FALSE(group.Read(nullptr, false));
}

TEST(XmlGroup, ReadBuildsGroupsElementsAndComments)
{
    xml::Group group("G");
    ASSERT_TRUE(ReadSnippet(R"(<G>
        <B v="2" t="1"/>
        <A><Inner v="x" t="3"/></A>
        <!--note-->
        <!---->
        <Empty/>
        <B v="3" t="1"/>
    </G>)",
                            group, true));

    EXPECT_THAT(ChildNames(group), UnorderedElementsAre("A", "B", "Empty", "note"));
    EXPECT_EQ(group.GetElement("B", true)->GetValue(), "3");  // the later sibling wins
    EXPECT_EQ(group.GetGroup("A", true)->GetElement("Inner", true)->GetValue(), "x");
    EXPECT_NE(group.GetGroup("Empty", false), nullptr);
    EXPECT_NE(group.FindNode("note", true)->AsComment(), nullptr);
    // written back in name order, whatever the document order was
    EXPECT_EQ(WriteCompact(group),
              R"(<G><A><Inner v="x" t="3"/></A><B v="3" t="1"/><Empty/><!--note--></G>)");
}

TEST(XmlGroup, ReadAddsToExistingChildren)
{
    xml::Group group("G");
    group.AddElement(std::make_unique<xml::Element>("Kept", 1));
    group.AddElement(std::make_unique<xml::Element>("B", 1));
    ASSERT_TRUE(ReadSnippet(R"(<G><B v="9" t="1"/></G>)", group, true));
    EXPECT_THAT(ChildNames(group), UnorderedElementsAre("Kept", "B"));
    EXPECT_EQ(group.GetElement("B", true)->GetValue(), "9");
}

TEST(XmlGroup, ReadFailures)
{
    struct Case {
        const char* xmlText;
        const char* message;
    };
    const Case cases[] = {
        // character data inside a group
        {"<G><A/>hello<B/></G>", "Could not read child hello of group G"},
        // an attribute makes an element, which then needs "v"
        {R"(<G><A w="1"/></G>)", "Could not find 'v=' value attribute in node A"},
        // failures deep in the tree pass through unchanged
        {R"(<G><Sub><X v="1" t="x"/></Sub></G>)", "Could not interperet 't=x' attribute in node X: unknown type"},
    };
    for (const Case& c : cases) {
        xml::Group group("G");
        EXPECT_EQ(ThrownMessage([&] { ReadSnippet(c.xmlText, group, true); }), c.message) << c.xmlText;
    }

    // without required, character data gives false and keeps what was read so far
    xml::Group group("G");
    EXPECT_FALSE(ReadSnippet("<G><A/>hello<B/></G>", group, false));
    EXPECT_THAT(ChildNames(group), ElementsAre("A"));
}

TEST(XmlGroup, WriteThenReadRestoresTheTree)
{
    xml::Group source("Root");
    source.AddElement(std::make_unique<xml::Element>("Name", "a <b> & \"c\""));
    source.AddElement(std::make_unique<xml::Element>("List", std::vector<double>{0.25, -1.0}));
    source.AddGroup("Objects")->AddGroup("Obj1")->AddElement(std::make_unique<xml::Element>("On", true));
    source.AddComment("written by a test");

    const std::string written = WriteCompact(source);
    xml::Group reread("Root");
    ASSERT_TRUE(ReadSnippet(written.c_str(), reread, true));
    EXPECT_EQ(WriteCompact(reread), written);
    EXPECT_EQ(reread.GetElement("Name", true)->GetValue(), "a <b> & \"c\"");
}

// --- element readers ---------------------------------------------------------------

class XmlElementReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        group.AddElement(std::make_unique<xml::Element>("Speed", 1.5f));
        group.AddElement(std::make_unique<xml::Element>("Blank", "   "));
        group.AddElement(std::make_unique<xml::Element>("Word", "  walk  "));
        group.AddElement(std::make_unique<xml::Element>("Count", 42));
        group.AddElement(std::make_unique<xml::Element>("On", true));
        group.AddElement(std::make_unique<xml::Element>("Ints", std::vector<int>{1, 2, 3}));
        group.AddElement(std::make_unique<xml::Element>("Reals", "[1.5, x ,2]"));
        group.AddElement(std::make_unique<xml::Element>("Texts", "[a, b ,,c]"));
        group.AddGroup("Sub");
    }

    xml::Group group{"Agent"};
};

TEST_F(XmlElementReaders, ValueOrDefault)
{
    EXPECT_FLOAT_EQ(xml::GetElementValueOr(group, "Speed", -1.0f, true), 1.5f);
    EXPECT_FLOAT_EQ(xml::GetElementValueOr(group, "Missing", -1.0f, false), -1.0f);
    EXPECT_FLOAT_EQ(xml::GetElementValueOr(group, "Blank", -1.0f, true), -1.0f);
    EXPECT_FLOAT_EQ(xml::GetElementValueOr(group, "Word", -1.0f, true), -1.0f);  // unreadable
    EXPECT_DOUBLE_EQ(xml::GetElementValueOr(group, "Speed", 0.0, true), 1.5);
    EXPECT_EQ(xml::GetElementValueOr(group, "Count", 0, true), 42);
    EXPECT_TRUE(xml::GetElementValueOr(group, "On", false, true));
    EXPECT_EQ(xml::GetElementValueOr(group, "Word", std::string("d"), true), "walk");
    EXPECT_EQ(xml::GetElementValueOr(group, "Blank", "dflt", true), "dflt");
    EXPECT_EQ(xml::GetElementValueOr(group, "Missing", "dflt", false), "dflt");
}

TEST_F(XmlElementReaders, RequiredReadersThrowForMissingOrNonElements)
{
    EXPECT_EQ(ThrownMessage([&] { xml::GetElementValueOr(group, "Missing", 1.0f, true); }),
              "Unable to find element Missing in group Agent");
    EXPECT_EQ(ThrownMessage([&] { xml::GetElementValueOr(group, "Sub", "d", true); }),
              "Unable to find element Sub in group Agent");
    std::vector<int> ints;
    EXPECT_EQ(ThrownMessage([&] { xml::ReadElementList(group, "Sub", 0, ints, true); }),
              "Unable to find element Sub in group Agent");
}

TEST_F(XmlElementReaders, ListsAppendItemsAndDefaults)
{
    std::vector<int> ints{7};
    xml::ReadElementList(group, "Ints", -1, ints, true);
    xml::ReadElementList(group, "Missing", -1, ints, false);
    EXPECT_THAT(ints, ElementsAre(7, 1, 2, 3));

    std::vector<double> reals;
    xml::ReadElementList(group, "Reals", -1.0, reals, true);
    EXPECT_THAT(reals, ElementsAre(1.5, -1.0, 2.0));

    std::vector<float> floats;
    xml::ReadElementList(group, "Reals", 0.0f, floats, true);
    EXPECT_THAT(floats, ElementsAre(1.5f, 0.0f, 2.0f));

    std::vector<std::string> texts;
    xml::ReadElementList(group, "Texts", std::string("z"), texts, true);
    EXPECT_THAT(texts, ElementsAre("a", "b", "z", "c"));
}

}  // namespace
