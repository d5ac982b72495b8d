#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/Distribution.h"
#include "model/scene/ChoiceDistribution.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DiscreteDistribution.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/DistributionFactory.h"
#include "model/scene/DistributionXml.h"
#include "model/scene/NormalDistribution.h"
#include "model/scene/UniformDistribution.h"

namespace {

/// A group as a project file holds it; a null text leaves the element out.
std::unique_ptr<xml::Group> Stored(const char* type, const char* values)
{
    auto group = std::make_unique<xml::Group>("AttrSpeed");
    if (type != nullptr)
        group->AddElement(xml::Element::FromValueText("Type", type, xml::Element::S_KindText));
    if (values != nullptr)
        group->AddElement(xml::Element::FromValueText("Values", values, xml::Element::S_KindReal));
    return group;
}

std::string Read(const char* type, const char* values)
{
    const auto group = Stored(type, values);
    const std::shared_ptr<Distribution> read = ReadDistributionXml(group.get());
    return read ? read->ToString() : "empty";
}

std::string ElementValue(const xml::Group& group, const std::string& name)
{
    const xml::Element* element = group.GetElement(name, false);
    return element ? element->GetValue() : "<missing>";
}

}  // namespace

TEST(DistributionXml, StoredGroupsReadAsTheirKind)
{
    const struct {
        const char* type;
        const char* values;
        std::string expected;
    } cases[] = {
        {"Uniform", "[1,3]", "[Uniform:min=1:max=3]"},
        {"Uniform", "[5]", "[Uniform:min=0:max=0]"},  // too short: reset parameters
        {"Invalid", "[]", "[Invalid]"},
        {"NoSuchKind", "[]", "empty"},
        {"NoSuchKind", "[1]", "[Invalid]"},
        {"Invalid", nullptr, "empty"},
        {nullptr, "[4]", "empty"},
        {"", "[4]", "[Constant:4]"},  // a blank kind is a constant
        {"  Normal ", "[0,2,1,0.1]", "[Normal:min=0:max=2:mean=1:std=0.1]"},
        {"Constant", "[]", "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.type, c.values), c.expected)
            << (c.type ? c.type : "(no Type)") << " " << (c.values ? c.values : "(no Values)");
    EXPECT_EQ(ReadDistributionXml(nullptr), nullptr);
}

TEST(DistributionXml, WrittenGroupsHoldTheKindAndSixDecimals)
{
    const struct {
        std::shared_ptr<Distribution> distribution;
        std::string type;
        std::string values;
    } cases[] = {
        {[] {
             auto d = CreateDistribution(Distribution::DISCRETE_NORMAL);
             d->SetValues({0, 3, 1.5, 0.3});
             return d;
         }(),
         "DiscreteNormal", "[0.000000,3.000000,1.500000,0.300000]"},
        {std::make_shared<DiscreteDistribution>(std::vector<double>{1, 3}, std::vector<double>{10, 20}), "Discrete",
         "[1.000000,10.000000,3.000000,20.000000]"},
        {std::make_shared<ConstantDistribution>(1.75), "Constant", "[1.750000]"},
    };
    for (const auto& c : cases) {
        xml::Group group("AttrX");
        ASSERT_TRUE(c.distribution->WriteXml(&group));
        EXPECT_EQ(ElementValue(group, "Type"), c.type);
        EXPECT_EQ(ElementValue(group, "Values"), c.values);
        const std::shared_ptr<Distribution> back = ReadDistributionXml(&group);
        ASSERT_NE(back, nullptr) << c.type;
        EXPECT_TRUE(back->Equals(*c.distribution)) << c.type;
    }
    EXPECT_FALSE(ConstantDistribution(1.0).WriteXml(nullptr));
}

TEST(DistributionXml, TextFormsNameTheKindAndItsParameters)
{
    EXPECT_EQ(NormalDistribution(0, 2, 1, 0.1).ToString(), "[Normal:min=0:max=2:mean=1:std=0.1]");
    EXPECT_EQ(DiscreteDistribution({1, 3}, {10, 20}).ToString(), "[Discrete:1,10,3,20]");
    EXPECT_EQ(ConstantDistribution(2.5).ToString(), "[Constant:2.5]");
    EXPECT_EQ(UniformDistribution(0.75, 1.25).ToString(), "[Uniform:min=0.75:max=1.25]");
    auto choice = CreateDistribution(Distribution::CHOICE);
    choice->SetValues({3, 1, 2});
    EXPECT_EQ(choice->ToString(), "[Choice:shift=3,values=[1,2]]");
    auto exponential = CreateDistribution(Distribution::EXPONENTIAL);
    exponential->SetValues({0, 10, 2});
    EXPECT_EQ(exponential->ToString(), "[Exponential:shift=0:max=10:1/lambda=2]");
}

TEST(DistributionAttributeDataTest, ValuesOwnTheirDistributionAndRoundTrip)
{
    const NormalDistribution normal(0.65, 2.05, 1.35, 0.25);
    DistributionAttributeData value(&normal);
    DistributionAttributeData empty;
    EXPECT_EQ(value.GetDataType(), 14);
    EXPECT_TRUE(value.IsValid());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(value.IsEqual(empty));
    EXPECT_TRUE(empty.IsEqual(DistributionAttributeData()));
    EXPECT_EQ(empty.GetDisplayString(), "<none>");

    // Clones and copies are deep.
    std::unique_ptr<AttributeData> clone = value.Clone();
    EXPECT_TRUE(clone->IsEqual(value));
    EXPECT_NE(clone->GetDistribution().get(), value.GetDistribution().get());
    clone->GetDistribution()->SetValues({0, 1, 0.5, 0.1});
    EXPECT_FALSE(clone->IsEqual(value));
    empty.Copy(value);
    EXPECT_TRUE(empty.IsEqual(value));

    xml::Group parent("Attributes");
    EXPECT_TRUE(value.WriteToXml(&parent, "Data"));
    DistributionAttributeData read;
    EXPECT_TRUE(read.ReadFromXml(&parent, "Data"));
    EXPECT_TRUE(read.IsEqual(value));
    // An absent group reads nothing and keeps what the value held.
    EXPECT_FALSE(read.ReadFromXml(&parent, "Other"));
    EXPECT_TRUE(read.IsEqual(value));
    xml::Group untouched("Attributes");
    EXPECT_FALSE(DistributionAttributeData().WriteToXml(&untouched, "Data"));
    EXPECT_EQ(untouched.GetGroup("Data", false), nullptr);
}
