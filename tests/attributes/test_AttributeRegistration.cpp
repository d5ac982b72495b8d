#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "attributes/AttributeKeyCatalogue.h"
#include "attributes/AttributeTypeIds.h"
#include "attributes/DrawFlagAttr.h"
#include "core/Exception.h"
#include "tests/attributes/AttributeTestDeclarations.h"

namespace {

std::vector<int> IdsOf(const std::vector<std::string_view>& keys)
{
    std::vector<int> ids;
    for (std::string_view key : keys)
        ids.push_back(FindAttributeTypeId(key));
    return ids;
}

}  // namespace

TEST(AttributeRegistration, FamiliesGetDenseDisjointIdsInCatalogueOrder)
{
    const std::vector<int> model = IdsOf(AttributeKeyCatalogue::ModelKeys());
    const std::vector<int> analysis = IdsOf(AttributeKeyCatalogue::AnalysisKeys());
    ASSERT_FALSE(model.empty());
    ASSERT_FALSE(analysis.empty());

    // Ids follow the catalogue: consecutive within each family.
    for (std::size_t i = 0; i < model.size(); ++i)
        EXPECT_EQ(model[i], model[0] + static_cast<int>(i));
    for (std::size_t i = 0; i < analysis.size(); ++i)
        EXPECT_EQ(analysis[i], kFirstQueryAttributeTypeId + static_cast<int>(i));
    EXPECT_GE(model.front(), 0);
    EXPECT_LT(model.back(), kFirstQueryAttributeTypeId);

    std::set<int> all(model.begin(), model.end());
    all.insert(analysis.begin(), analysis.end());
    EXPECT_EQ(all.size(), model.size() + analysis.size());
}

TEST(AttributeRegistration, KeysAreMatchedExactly)
{
    EXPECT_GE(FindAttributeTypeId("AttrEnabled"), 0);
    EXPECT_EQ(FindAttributeTypeId("attrEnabled"), -1);
    EXPECT_EQ(FindAttributeTypeId("AttrServerTotalCapacity"), -1) << "keys of older versions name nothing";
    EXPECT_EQ(FindAttributeTypeId(""), -1);
    try {
        AttributeTypeIdOfKey("AttrNoSuchKey");
        FAIL() << "an uncatalogued key must be refused";
    } catch (const zr::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("'AttrNoSuchKey'"), std::string::npos) << e.what();
    }
}

TEST(AttributeRegistration, CatalogueKeysAreUniqueIgnoringCaseAndShaped)
{
    std::set<std::string> lower;
    std::size_t count = 0;
    for (const auto* keys : {&AttributeKeyCatalogue::ModelKeys(), &AttributeKeyCatalogue::AnalysisKeys()}) {
        for (std::string_view key : *keys) {
            ++count;
            std::string l(key);
            std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
            lower.insert(l);
            EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalpha(c); }))
                << key;
            EXPECT_GE(key.size(), 11u) << key;
            EXPECT_LE(key.size(), 60u) << key;
        }
    }
    EXPECT_EQ(lower.size(), count);
}

TEST(AttributeRegistration, DeclarationsAndDrawFlagsTakeTheIdOfTheirKey)
{
    EXPECT_EQ(TestAttr::Enabled::Statics().typeId, FindAttributeTypeId("AttrEnabled"));
    EXPECT_EQ(TestAttr::Title::Statics().typeId, FindAttributeTypeId("AttrQueryMapHistogramTitle"));
    EXPECT_GE(TestAttr::Title::Statics().typeId, kFirstQueryAttributeTypeId);

    EXPECT_EQ(DrawFlagAttr::DrawGoalLine(), FindAttributeTypeId("AttrDrawFlagGoalLine"));
    EXPECT_EQ(DrawFlagAttr::DrawApproachMap(), FindAttributeTypeId("AttrDrawApproachMap"));
    EXPECT_EQ(DrawFlagAttr::DrawCameraKeyFrameNumbers(), FindAttributeTypeId("AttrDrawCameraKeyFrameNumbers"));
    const std::set<int> flags = {
        DrawFlagAttr::DrawGoalLine(),        DrawFlagAttr::DrawGate(),
        DrawFlagAttr::DrawCEDirection(),     DrawFlagAttr::DrawPriorityFlow(),
        DrawFlagAttr::DrawStartAngle(),      DrawFlagAttr::DrawServerBegin(),
        DrawFlagAttr::DrawServerEnd(),       DrawFlagAttr::DrawNeighborhood(),
        DrawFlagAttr::DrawSeekDestination(), DrawFlagAttr::DrawSocialForces(),
        DrawFlagAttr::DrawSurfaceProbe(),    DrawFlagAttr::DrawAvailableSpace(),
        DrawFlagAttr::DrawApproachMap(),     DrawFlagAttr::DrawObstacleMap(),
        DrawFlagAttr::DrawBallApproachMap(), DrawFlagAttr::DrawBoxApproachMap(),
        DrawFlagAttr::DrawCameraLine(),      DrawFlagAttr::DrawCameraKeyFrameNumbers(),
        DrawFlagAttr::DrawCordonDirection(), DrawFlagAttr::DrawCameraUpVectors(),
    };
    EXPECT_EQ(flags.size(), 20u);
    EXPECT_LT(*flags.rbegin(), kFirstQueryAttributeTypeId);
}

TEST(AttributeRegistration, TraitsRequestedFirstFromManyThreadsAreOneObject)
{
    // Walkables' traits are asked for nowhere else in this program.
    TestAttr::Walkables prototype(GlobalIDVectorAttributeData{});
    std::vector<const BaseAttributeTraits*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &prototype.GetTraits(); });
    for (std::thread& t : threads)
        t.join();
    for (const BaseAttributeTraits* traits : seen)
        EXPECT_EQ(traits, seen[0]);
    EXPECT_EQ(seen[0]->GetKey(), "AttrQueryMapWalkableSurfaceActors");
}
