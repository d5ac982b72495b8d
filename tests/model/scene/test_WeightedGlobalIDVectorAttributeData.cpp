#include "model/scene/WeightedGlobalIDVectorAttributeData.h"

#include "attributes/GlobalIDVectorAttributeData.h"
#include "core/Exception.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "tests/support/NumberedId.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using W = WeightedGlobalIDVector;

constexpr auto Id = &qxtest::IdEndingIn;

const qx::GlobalID kA = Id(1);
const qx::GlobalID kB = Id(2);
const qx::GlobalID kC = Id(3);

TEST(WeightedGlobalIDVectorAttributeData, TextFormAndParsing)
{
    EXPECT_EQ(WeightedGlobalIDVectorAttributeData().GetString(), "[]");
    EXPECT_TRUE(WeightedGlobalIDVectorAttributeData().IsEmpty());
    EXPECT_TRUE(WeightedGlobalIDVectorAttributeData().IsValid());

    const WeightedGlobalIDVectorAttributeData half(W(W::WeightedChoiceManual, {kA, kB}, {0.5, 1e-7}));
    EXPECT_EQ(half.GetString(),
              "[[00000000-0000-0000-0000-000000000001,0.5],[00000000-0000-0000-0000-000000000002,1e-07]]");

    WeightedGlobalIDVectorAttributeData parsed(W(W::WeightedChanceManual, {kC}, {50}));
    parsed.SetString(half.GetString());
    EXPECT_EQ(parsed.GetWeightedGlobalIDVectorRef().GetWeightingType(), W::WeightedNone);
    EXPECT_EQ(parsed.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{kA, kB}));
    EXPECT_EQ(parsed.GetVectorDoubleRef(), (std::vector<double>{0.5, 1e-7}));

    parsed.SetString("  ");
    EXPECT_TRUE(parsed.IsEmpty());
    // Malformed entries are kept as (nil, 0) or with the readable weight.
    parsed.SetString("[[not-an-id,1],[00000000-0000-0000-0000-000000000001,2,3]]");
    EXPECT_EQ(parsed.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{qx::GlobalID::Nil(), qx::GlobalID::Nil()}));
    EXPECT_EQ(parsed.GetVectorDoubleRef(), (std::vector<double>{1, 0}));
}

TEST(WeightedGlobalIDVectorAttributeData, ValidityEqualityAndConversions)
{
    EXPECT_FALSE(WeightedGlobalIDVectorAttributeData(W(W::WeightedChoiceManual, {kA, kB}, {1, 0})).IsValid());
    EXPECT_TRUE(WeightedGlobalIDVectorAttributeData(W(W::WeightedNone, {kA, kB}, {1, 0})).IsValid());

    const WeightedGlobalIDVectorAttributeData a(W(W::WeightedChoiceManual, {kA}, {1}));
    EXPECT_TRUE(a.IsEqual(WeightedGlobalIDVectorAttributeData(W(W::WeightedChoiceManual, {kA}, {1.00005}))));
    EXPECT_FALSE(a.IsEqual(WeightedGlobalIDVectorAttributeData(W(W::WeightedChoiceManual, {kA}, {1.0002}))));

    WeightedGlobalIDVectorAttributeData manual(W(W::WeightedChoiceManual, {kA, kB}, {3, 4}));
    manual.SetVectorGlobalID({kC, kA, kB});
    EXPECT_EQ(manual.GetWeightedGlobalIDVectorRef().GetWeightingType(), W::WeightedNone);
    EXPECT_EQ(manual.GetVectorDoubleRef(), (std::vector<double>{3, 4, 0}));

    WeightedGlobalIDVectorAttributeData copied;
    copied.Copy(GlobalIDVectorAttributeData({kA, kB}));
    EXPECT_EQ(copied.GetVectorDoubleRef(), (std::vector<double>{0.5, 0.5}));
}

TEST(WeightedGlobalIDVectorAttributeData, ObjectReferencesAndRemoval)
{
    WeightedGlobalIDVectorAttributeData value(W(W::WeightedChoiceManual, {kA, kB, kC}, {1, 2, 3}));
    std::vector<AttributeObjectReference> references;
    value.GetObjectReferences(references);
    EXPECT_EQ(references, (std::vector<AttributeObjectReference>{{kA, 0}, {kB, 1}, {kC, 2}}));
    value.RemoveObjectReference(kB, {1});
    EXPECT_EQ(value.GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{kA, kC}));
    EXPECT_EQ(value.GetVectorDoubleRef(), (std::vector<double>{1, 3}));
    value.RemoveObjectReferences({kA, kC}, {{0}, {1}});
    EXPECT_TRUE(value.IsEmpty());
}

TEST(WeightedGlobalIDVectorAttributeData, ProjectFileForm)
{
    const WeightedGlobalIDVectorAttributeData written(W(W::WeightedChanceManual, {kA, kB}, {30, 70}));
    xml::Group attribute("Members");
    ASSERT_TRUE(written.WriteToXml(&attribute, "Data"));
    WeightedGlobalIDVectorAttributeData read;
    ASSERT_TRUE(read.ReadFromXml(&attribute, "Data"));
    EXPECT_TRUE(read.IsEqual(written));

    // A saved attribute whose value group was lost names what is missing.
    xml::Group lost("Members");
    try {
        read.ReadFromXml(&lost, "Data");
        ADD_FAILURE() << "a missing value group was accepted";
    } catch (const zr::Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to find group Data in group Members");
    }
    EXPECT_TRUE(read.IsEmpty());

    xml::Group element("Members");
    element.AddElement(std::make_unique<xml::Element>("Data", "[]"));
    EXPECT_FALSE(read.ReadFromXml(&element, "Data"));
}

}  // namespace
