// Identifier sets: distinct elements, unordered equality, the bracketed XML
// text and object references.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "attributes/AttributeObjectReference.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "core/GlobalIDText.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "tests/support/NumberedId.h"

namespace {

using qxtest::IdEndingIn;

TEST(GlobalIDSetValue, ElementsAreDistinctAndEqualityIgnoresOrder)
{
    GlobalIDSetAttributeData set;
    EXPECT_TRUE(set.Insert(IdEndingIn(1)));
    EXPECT_FALSE(set.Insert(IdEndingIn(1)));
    EXPECT_TRUE(set.Insert(IdEndingIn(2)));
    EXPECT_EQ(set.GetSize(), 2);
    EXPECT_FALSE(set.Remove(IdEndingIn(3)));
    EXPECT_EQ(set.GetSize(), 2);

    const GlobalIDSetAttributeData reversed({IdEndingIn(2), IdEndingIn(1), IdEndingIn(2)});
    EXPECT_EQ(reversed.GetSize(), 2);
    EXPECT_TRUE(set.IsEqual(reversed));
    // A list with the same identifiers is another kind.
    EXPECT_FALSE(set.IsEqual(GlobalIDVectorAttributeData({IdEndingIn(1), IdEndingIn(2)})));

    std::unique_ptr<AttributeData> clone = set.Clone();
    static_cast<GlobalIDSetAttributeData&>(*clone).Remove(IdEndingIn(1));
    EXPECT_TRUE(set.Contains(IdEndingIn(1)));

    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(set.Contains(IdEndingIn(2)));
}

TEST(GlobalIDSetValue, CopyTakesOnlyAnotherSet)
{
    GlobalIDSetAttributeData set({IdEndingIn(9)});
    set.Copy(GlobalIDVectorAttributeData({IdEndingIn(1)}));
    EXPECT_TRUE(set.IsEmpty());
    set.Copy(GlobalIDSetAttributeData({IdEndingIn(4), IdEndingIn(5)}));
    EXPECT_EQ(set.GetSize(), 2);
}

TEST(GlobalIDSetValue, XmlTextIsTheBracketedListAndReadsBack)
{
    xml::Group group("Attr");
    GlobalIDSetAttributeData empty;
    ASSERT_TRUE(empty.WriteToXml(&group, "Data"));
    EXPECT_EQ(group.GetElement("Data", true)->GetValue(), "[]");

    const GlobalIDSetAttributeData set({IdEndingIn(1), IdEndingIn(2)});
    ASSERT_TRUE(set.WriteToXml(&group, "Data"));
    EXPECT_EQ(group.GetElement("Data", true)->GetValue(),
              "[" + qx::GlobalIDToString(IdEndingIn(1)) + "," + qx::GlobalIDToString(IdEndingIn(2)) + "]");
    GlobalIDSetAttributeData back;
    ASSERT_TRUE(back.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(back.IsEqual(set));
    EXPECT_FALSE(back.ReadFromXml(&group, "Missing"));
    EXPECT_EQ(back.GetSize(), 2);
}

TEST(GlobalIDSetValue, UnreadableItemsReadAsNilWhichIsNoReference)
{
    xml::Group group("Attr");
    group.AddElement(xml::Element::FromValueText(
        "Data", "[" + qx::GlobalIDToString(IdEndingIn(3)) + ",not-an-id]", xml::Element::S_KindText));
    GlobalIDSetAttributeData set;
    ASSERT_TRUE(set.ReadFromXml(&group, "Data"));
    EXPECT_EQ(set.GetSize(), 2);
    EXPECT_TRUE(set.Contains(qx::GlobalID::Nil()));
    EXPECT_FALSE(set.IsValid());
    std::vector<AttributeObjectReference> references;
    set.GetObjectReferences(references);
    EXPECT_EQ(references, (std::vector<AttributeObjectReference>{{IdEndingIn(3), -1}}));
    set.RemoveObjectReference(IdEndingIn(3), {});
    EXPECT_FALSE(set.Contains(IdEndingIn(3)));
}

}  // namespace
