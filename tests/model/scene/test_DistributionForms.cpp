#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "core/Distribution.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/scene/ChoiceDistribution.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DiscreteDistribution.h"
#include "model/scene/DiscreteNormalDistribution.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/ExponentialDistribution.h"
#include "model/scene/InvalidDistribution.h"
#include "model/scene/LogNormalDistribution.h"
#include "model/scene/NormalDistribution.h"
#include "model/scene/TriangularDistribution.h"
#include "model/scene/UniformDistribution.h"

namespace {

// A stored distribution group as a project file holds it.
std::unique_ptr<xml::Group> Stored(const char* type, const char* values)
{
    auto group = std::make_unique<xml::Group>("Data");
    if (type != nullptr)
        group->AddElement(std::make_unique<xml::Element>("Type", std::string(type)));
    if (values != nullptr)
        group->AddElement(xml::Element::FromValueText("Values", values, xml::Element::S_KindReal));
    return group;
}

std::vector<double> Parameters(const Distribution& distribution)
{
    std::vector<double> values;
    distribution.GetValues(values);
    return values;
}

TEST(DistributionFormsTest, TextForms)
{
    EXPECT_EQ(ConstantDistribution(2.5).ToString(), "[Constant:2.5]");
    EXPECT_EQ(UniformDistribution(0, 60).ToString(), "[Uniform:min=0:max=60]");
    EXPECT_EQ(NormalDistribution(0, 2, 1, 0.1).ToString(), "[Normal:min=0:max=2:mean=1:std=0.1]");
    EXPECT_EQ(DiscreteNormalDistribution(0, 3, 1.5, 0.3).ToString(), "[DiscreteNormal:min=0:max=3:mean=1.5:std=0.3]");
    EXPECT_EQ(TriangularDistribution(1, 5, 2).ToString(), "[Triangular:min=1:max=5:mode=2]");
    EXPECT_EQ(DiscreteDistribution({1, 3}, {10, 20}).ToString(), "[Discrete:1,10,3,20]");
    EXPECT_EQ(ChoiceDistribution({1, 2}, 4).ToString(), "[Choice:shift=4,values=[1,2]]");
    EXPECT_EQ(InvalidDistribution().ToString(), "[Invalid]");
}

TEST(DistributionFormsTest, StoredFormReadsBack)
{
    const DiscreteNormalDistribution normal(0, 3, 1.5, 0.3);
    xml::Group group("Data");
    ASSERT_TRUE(normal.WriteXml(&group));
    EXPECT_EQ(group.GetElement("Type", true)->GetValue(), "DiscreteNormal");
    EXPECT_EQ(group.GetElement("Values", true)->GetValue(), "[0.000000,3.000000,1.500000,0.300000]");
    const std::shared_ptr<Distribution> back = ReadDistributionXml(&group);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Equals(normal));

    xml::Group discrete("Data");
    DiscreteDistribution({1, 3}, {10, 20}).WriteXml(&discrete);
    EXPECT_EQ(discrete.GetElement("Values", true)->GetValue(), "[1.000000,10.000000,3.000000,20.000000]");
    EXPECT_FALSE(normal.WriteXml(nullptr));
}

TEST(DistributionFormsTest, StoredFormsOfEveryShape)
{
    struct Case {
        const char* type;
        const char* values;
        int kind;  // -2: nothing read
        std::vector<double> parameters;
    };
    const std::vector<Case> cases = {
        {"Uniform", "[1,3]", Distribution::UNIFORM, {1, 3}},
        // Too short a list gives the kind's reset parameters.
        {"Uniform", "[5]", Distribution::UNIFORM, {0, 0}},
        {"Invalid", "[]", Distribution::INVALID, {}},
        // An identifier no kind has: nothing without values, invalid with them.
        {"Gamma", "[]", -2, {}},
        {"Gamma", "[1]", Distribution::INVALID, {}},
        {"Uniform", nullptr, -2, {}},
        {"Invalid", nullptr, -2, {}},
        {nullptr, "[1,3]", -2, {}},
        // A blank kind is a constant.
        {"  ", "[4]", Distribution::CONSTANT, {4}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<xml::Group> group = Stored(c.type, c.values);
        const std::shared_ptr<Distribution> read = ReadDistributionXml(group.get());
        SCOPED_TRACE(std::string(c.type ? c.type : "<no type>") + " " + (c.values ? c.values : "<no values>"));
        if (c.kind == -2) {
            EXPECT_EQ(read, nullptr);
            continue;
        }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetDistributionType(), c.kind);
        if (c.kind != Distribution::INVALID) {
            EXPECT_EQ(Parameters(*read), c.parameters);
        }
    }
    EXPECT_EQ(ReadDistributionXml(nullptr), nullptr);
}

TEST(DistributionFormsTest, AttributeValue)
{
    DistributionAttributeData empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetString(), "<none>");
    EXPECT_EQ(empty.GetDataType(), 14);
    xml::Group parent("Attr");
    EXPECT_FALSE(empty.WriteToXml(&parent, "Data"));
    EXPECT_FALSE(parent.HasNode("Data"));

    const DistributionAttributeData uniform(UniformDistribution(2, 4));
    EXPECT_TRUE(uniform.IsValid());
    ASSERT_TRUE(uniform.WriteToXml(&parent, "Data"));
    DistributionAttributeData back;
    ASSERT_TRUE(back.ReadFromXml(&parent, "Data"));
    EXPECT_TRUE(back.IsEqual(uniform));
    EXPECT_FALSE(back.IsEqual(empty));
    EXPECT_TRUE(DistributionAttributeData().IsEqual(empty));

    // Copies never share the distribution.
    std::unique_ptr<AttributeData> copy = uniform.Clone();
    EXPECT_NE(copy->GetDistribution(), uniform.GetDistribution());
    EXPECT_TRUE(copy->IsEqual(uniform));

    // A missing group empties the value.
    xml::Group none("Attr");
    EXPECT_FALSE(back.ReadFromXml(&none, "Data"));
    EXPECT_TRUE(back.IsEmpty());

    EXPECT_EQ(GetDistributionOrZero(empty).GetDistributionType(), Distribution::CONSTANT);
    EXPECT_EQ(GetDistributionOrZero(uniform).GetDistributionType(), Distribution::UNIFORM);
}

}  // namespace
