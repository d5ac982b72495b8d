#include <gtest/gtest.h>

#include <memory>

#include "attributes/AgentActionAttributeData.h"
#include "attributes/AttributeDataTypeTable.h"
#include "attributes/IntAttributeData.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

// An attribute group holding an action in its "Data" child, as a file has it.
xml::Group AttributeGroupWithAction(const char* kind, int count)
{
    xml::Group attribute("AttrPortalActionEnter");
    xml::Group* data = attribute.AddGroup("Data");
    data->AddElement(std::make_unique<xml::Element>("ActionType", kind));
    xml::Group* settings = data->AddGroup("Settings");
    settings->AddElement(std::make_unique<xml::Element>("Count", count));
    return attribute;
}

TEST(AgentActionAttributeDataTest, KeepsAStoredActionAndWritesItBackUnchanged)
{
    EXPECT_EQ(GetDataTypeNames().IdentifierFromValue(AgentActionAttributeData::S_DataType()), "DataTypeAction");

    const xml::Group stored = AttributeGroupWithAction("ActionSetTally", 3);
    AgentActionAttributeData value;
    ASSERT_TRUE(value.ReadFromXml(&stored, "Data"));
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_TRUE(value.IsValid());

    xml::Group written("AttrPortalActionEnter");
    ASSERT_TRUE(value.WriteToXml(&written, "Data"));
    AgentActionAttributeData back;
    ASSERT_TRUE(back.ReadFromXml(&written, "Data"));
    EXPECT_TRUE(back.IsEqual(value));
    const xml::Group* data = written.GetGroup("Data", false);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->GetGroup("Settings", false), nullptr);
    EXPECT_EQ(data->GetGroup("Settings", false)->GetElement("Count", false)->GetValue(), "3");

    // Copies are deep and compare by content.
    std::unique_ptr<AttributeData> copy = value.Clone();
    EXPECT_TRUE(copy->IsEqual(value));
    const xml::Group other = AttributeGroupWithAction("ActionSetTally", 4);
    AgentActionAttributeData different;
    different.ReadFromXml(&other, "Data");
    EXPECT_FALSE(different.IsEqual(value));
    EXPECT_FALSE(value.IsEqual(IntAttributeData(3)));
}

TEST(AgentActionAttributeDataTest, TheDoNothingActionIsEmptyAndWritesNothing)
{
    AgentActionAttributeData empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsEqual(AgentActionAttributeData()));

    // Writing the empty value over an older action removes it.
    xml::Group group = AttributeGroupWithAction("ActionSetTally", 3);
    ASSERT_TRUE(empty.WriteToXml(&group, "Data"));
    EXPECT_FALSE(group.HasNode("Data"));

    AgentActionAttributeData read;
    const xml::Group stored = AttributeGroupWithAction("ActionSetTally", 3);
    ASSERT_TRUE(read.ReadFromXml(&stored, "Data"));
    ASSERT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(read.IsEmpty());
    read.Copy(IntAttributeData(1));
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_FALSE(read.ReadFromXml(nullptr, "Data"));
}

}  // namespace
