#include "attributes/WeightedGlobalIDVector.h"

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

TEST(WeightedGlobalIDVector, WeightsFollowTheKindAfterEveryChange)
{
    struct Case {
        W::WeightedType kind;
        std::vector<double> afterThreeAdds;
        std::vector<double> afterAddWithWeight7;  // appended to one entry
    };
    const double third = 1.0 / 3.0;
    const Case cases[] = {
        {W::WeightedNone, {0, 0, 0}, {0, 7}},
        {W::WeightedChoiceFlat, {third, third, third}, {0.5, 0.5}},
        {W::WeightedChoiceAuto, {third, third, third}, {0.5, 0.5}},
        {W::WeightedChoiceManual, {0, 0, 0}, {0, 7}},
        {W::WeightedChanceAuto, {100, 100, 100}, {100, 100}},
        {W::WeightedChanceManual, {100, 100, 100}, {100, 7}},
    };
    for (const Case& c : cases) {
        W three(c.kind);
        three.AddItems({kA, kB, kC});
        ASSERT_EQ(three.GetWeights().size(), 3u) << c.kind;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(three.GetWeights()[i], c.afterThreeAdds[i]) << c.kind;
        }
        W two(c.kind);
        two.AddItem(kA);
        two.AddWithWeight(kB, 7);
        EXPECT_EQ(two.GetWeights(), c.afterAddWithWeight7) << c.kind;
    }

    W assigned;
    assigned.Assign(W::WeightedChanceManual, {kA, kB});
    EXPECT_EQ(assigned.GetWeights(), (std::vector<double>{100, 100}));
    assigned.Assign(W::WeightedChoiceManual, {kA, kB, kC});
    EXPECT_EQ(assigned.GetWeights(), (std::vector<double>{100, 100, 0}));
}

TEST(WeightedGlobalIDVector, RemovingEntries)
{
    W list(W::WeightedChoiceManual, {kA, kB, kC}, {1, 2, 3});
    list.RemoveItem(5);
    EXPECT_EQ(list.Size(), 3u);

    list.RemoveItems({0, 2});
    EXPECT_EQ(list.GetGlobalIDs(), (std::vector<qx::GlobalID>{kB}));
    EXPECT_EQ(list.GetWeights(), (std::vector<double>{2}));

    // An entry that already held the nil identifier goes with the chosen ones.
    W withNil(W::WeightedChoiceManual, {kA, qx::GlobalID::Nil(), kB, kC}, {1, 2, 3, 4});
    withNil.RemoveItems({0, 3});
    EXPECT_EQ(withNil.GetGlobalIDs(), (std::vector<qx::GlobalID>{kB}));
    EXPECT_EQ(withNil.GetWeights(), (std::vector<double>{3}));

    // The automatic kinds share the weight again after a removal.
    W flat;
    flat.Assign(W::WeightedChoiceAuto, {kA, kB, kC});
    flat.RemoveItem(1);
    EXPECT_EQ(flat.GetWeights(), (std::vector<double>{0.5, 0.5}));

    // The raw constructor keeps unequal lists; a removal then does nothing.
    W raw(W::WeightedChoiceManual, {kA, kB, kC}, {1});
    raw.RemoveItem(0);
    EXPECT_EQ(raw.Size(), 3u);
}

TEST(WeightedGlobalIDVector, EqualityAndValidity)
{
    const W a(W::WeightedChoiceManual, {kA, kB}, {1, 2});
    EXPECT_TRUE(a.Equals(W(W::WeightedChoiceManual, {kA, kB}, {1 + 5e-5, 2})));
    EXPECT_FALSE(a.Equals(W(W::WeightedChoiceManual, {kA, kB}, {1 + 2e-4, 2})));
    EXPECT_FALSE(a.Equals(W(W::WeightedChanceManual, {kA, kB}, {1, 2})));
    EXPECT_FALSE(a.Equals(W(W::WeightedChoiceManual, {kB, kA}, {1, 2})));

    EXPECT_FALSE(W(W::WeightedChoiceManual, {kA, kB}, {1, 0}).HasPositiveWeights());
    EXPECT_TRUE(W(W::WeightedNone, {kA, kB}, {1, 0}).HasPositiveWeights());
}

TEST(WeightedGlobalIDVector, XmlFormAndReadingPartialGroups)
{
    const W written(W::WeightedChanceManual, {kA, kB}, {25, 100});
    xml::Group group("Members");
    ASSERT_TRUE(written.WriteXml(&group));
    EXPECT_EQ(group.GetElement("GlobalIDs", true)->GetValue(),
              "[00000000-0000-0000-0000-000000000001,00000000-0000-0000-0000-000000000002]");
    EXPECT_EQ(group.GetElement("Weights", true)->GetValue(), "[25.000000,100.000000]");
    EXPECT_EQ(group.GetElement("Weights", true)->GetType(), xml::Element::S_KindReal);
    EXPECT_EQ(group.GetElement("WeightedType", true)->GetValue(), "WeightedChanceManual");
    W read(W::WeightedChoiceAuto, {kC}, {});
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.Equals(written));

    // Two identifiers, one weight: the missing weight is the kind's starting weight.
    xml::Group shortWeights("Members");
    written.WriteXml(&shortWeights);
    shortWeights.AddElement(xml::Element::FromValueText("Weights", "[40]", xml::Element::S_KindReal));
    ASSERT_TRUE(read.ReadXml(&shortWeights));
    EXPECT_EQ(read.GetWeights(), (std::vector<double>{40, 100}));

    // Without a kind: WeightedNone, weights as read, padded with 0.
    xml::Group noKind("Members");
    noKind.AddElement(xml::Element::FromValueText("GlobalIDs", "[00000000-0000-0000-0000-000000000001,"
                                                               "00000000-0000-0000-0000-000000000002]",
                                                  xml::Element::S_KindText));
    noKind.AddElement(xml::Element::FromValueText("Weights", "[3]", xml::Element::S_KindReal));
    ASSERT_TRUE(read.ReadXml(&noKind));
    EXPECT_EQ(read.GetWeightingType(), W::WeightedNone);
    EXPECT_EQ(read.GetWeights(), (std::vector<double>{3, 0}));

    EXPECT_FALSE(read.ReadXml(nullptr));
    EXPECT_TRUE(read.IsEmpty());
}

}  // namespace
