#include "attributes/EnumAttributeData.h"
#include "attributes/enums/BillboardActorEnums.h"
#include "attributes/enums/BookmarkEnums.h"
#include "attributes/enums/CameraObjectEnums.h"
#include "attributes/enums/ResolutionEnums.h"
#include "attributes/enums/SimulationRunEnums.h"
#include "attributes/enums/TextPropertyEnums.h"
#include "attributes/enums/ViewpointEnums.h"
#include "core/Translator.h"
#include "core/xml/Group.h"

#include <gtest/gtest.h>

#include "tests/support/EchoTranslator.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct Entry {
    int value;
    std::string identifier;
    std::string label;
};

struct EnumCase {
    const char* name;
    // The table as the value class sees it, so the binding itself is tested.
    const EnumNameTable& (*table)();
    std::unique_ptr<AttributeData> (*make)();
    const char* context;  // as set on the table; "" translates under "ctxDefault"
    // What a lookup that misses answers.
    int missValue;
    const char* missIdentifier;
    const char* missLabel;
    std::vector<Entry> entries;  // in order of addition
};

template <class E>
std::unique_ptr<AttributeData> MakeValue()
{
    return std::make_unique<EnumAttributeData<E>>();
}

template <class E>
constexpr auto TableOf = &EnumAttributeData<E>::GetNameTable;

const EnumCase kCases[] = {
    // Billboard text boxes.
    {"SizeMode", TableOf<TextPropertyEnums::SizeMode>, MakeValue<TextPropertyEnums::SizeMode>,
     "ctxTextBox", -1, "<unknown>", "Undefined",
     {{0, "SizeModeFixed", "Fixed height"}, {1, "SizeModeAuto", "Auto fit"}}},
    {"VerticalAlign", TableOf<TextPropertyEnums::VerticalAlign>,
     MakeValue<TextPropertyEnums::VerticalAlign>, "ctxTextBox", -1, "<unknown>", "Undefined",
     {{0, "VerticalAlignTop", "Top"},
      {1, "VerticalAlignMiddle", "Middle"},
      {2, "VerticalAlignBottom", "Bottom"}}},
    {"HorizontalAlign", TableOf<TextPropertyEnums::HorizontalAlign>,
     MakeValue<TextPropertyEnums::HorizontalAlign>, "ctxTextBox", -1, "<unknown>", "Undefined",
     {{0, "HorizontalAlignLeft", "Left"},
      {1, "HorizontalAlignCentre", "Center"},
      {2, "HorizontalAlignRight", "Right"}}},
    // Billboards.
    {"BackgroundColorType", TableOf<BillboardActorEnums::BackgroundColorType>,
     MakeValue<BillboardActorEnums::BackgroundColorType>, "ctxBillboard", -1, "<unknown>",
     "Undefined",
     {{0, "BackgroundColourDefault", "Object colour"},
      {1, "BackgroundColourSpecified", "Specified colour"},
      {2, "BackgroundColourTransparent", "Transparent"}}},
    {"BackSideDisplayType", TableOf<BillboardActorEnums::BackSideDisplayType>,
     MakeValue<BillboardActorEnums::BackSideDisplayType>, "ctxBillboard", -1, "<unknown>",
     "Undefined",
     {{0, "BackSideDisplayBlank", "Blank"},
      {1, "BackSideDisplayCopy", "Copy"},
      {2, "BackSideDisplayReverse", "Reverse"}}},
    {"TallyUpdateInterval", TableOf<BillboardActorEnums::TallyUpdateInterval>,
     MakeValue<BillboardActorEnums::TallyUpdateInterval>, "ctxBillboard", -1, "<unknown>",
     "Undefined",
     {{0, "UpdateIntervalPerFrame", "Every frame"},
      {1, "UpdateIntervalPerSecond", "Every second"},
      {2, "UpdateIntervalPer5Seconds", "Every 5 Seconds"},
      {3, "UpdateIntervalPer10Seconds", "Every 10 Seconds"},
      {4, "UpdateIntervalPer30Seconds", "Every 30 Seconds"},
      {5, "UpdateIntervalPerMinute", "Every minute"}}},
    {"ClockType", TableOf<BillboardActorEnums::ClockType>,
     MakeValue<BillboardActorEnums::ClockType>, "ctxBillboard", -1, "<unknown>", "Undefined",
     {{0, "ClockTypePlayback", "Playback clock"},
      {1, "ClockTypeCustom", "Custom clock"},
      {2, "ClockTypeTally", "Tally as clock"}}},
    // Bookmarks.
    {"ViewpointMode", TableOf<BookmarkEnums::ViewpointMode>,
     MakeValue<BookmarkEnums::ViewpointMode>, "ctxBookmark", -1, "<unknown>", "Undefined",
     {{0, "ViewpointModeApplyViewpoint", "Set viewpoint"},
      {1, "ViewpointModeApplyCamera", "Set camera"}}},
    {"ObjectVisibilityMode", TableOf<BookmarkEnums::ObjectVisibilityMode>,
     MakeValue<BookmarkEnums::ObjectVisibilityMode>, "ctxBookmark", -1, "<unknown>", "Undefined",
     {{0, "ObjectVisibilityModeShowAllExcept", "Show all objects except:"},
      {1, "ObjectVisibilityModeHideAllExcept", "Hide all objects except:"}}},
    {"ObjectRenderType", TableOf<BookmarkEnums::ObjectRenderType>,
     MakeValue<BookmarkEnums::ObjectRenderType>, "ctxBookmark", -1, "<unknown>", "Undefined",
     {{0, "ObjectRenderShaded", "Shaded"}, {1, "ObjectRenderWireframe", "Wireframe"}}},
    // Cameras.
    {"CameraMovementType", TableOf<CameraObjectEnums::CameraMovementType>,
     MakeValue<CameraObjectEnums::CameraMovementType>, "ctxCameraMovementType", -1, "<unknown>",
     "Undefined",
     {{0, "CameraMovementTypeAdaptiveSpeed", "Adaptive speed"},
      {1, "CameraMovementTypeCustomSpeed", "Constant speed"}}},
    {"ViewpointPreset", TableOf<geometry::ViewpointEnums::ViewpointPreset>,
     MakeValue<geometry::ViewpointEnums::ViewpointPreset>, "ctxCameraPreset", 0,
     "PresetPerspective", "Perspective",
     {{0, "PresetPerspective", "Perspective"},
      {1, "PresetOrthographic", "Orthographic"},
      {2, "PresetTop", "Top"},
      {3, "PresetSide", "Side"},
      {4, "PresetLeft", "Left"},
      {5, "PresetRight", "Right"},
      {6, "PresetFront", "Front"},
      {7, "PresetBack", "Back"}}},
    {"MovieResolution", TableOf<qx::MovieResolution>, MakeValue<qx::MovieResolution>,
     "ctxMovieResolution", 2, "MovieResolution_XGA_1024x768", "XGA 1024x768",
     {{-1, "MovieResolution_None", "None"},
      {0, "MovieResolution_VGA_640x480", "VGA 640x480"},
      {1, "MovieResolution_PAL_768x576", "PAL 768x576"},
      {2, "MovieResolution_XGA_1024x768", "XGA 1024x768"},
      {3, "MovieResolution_HD720_1280x720", "HD720 1280x720"},
      {4, "MovieResolution_SXGA_1280x1024", "SXGA 1280x1024"},
      {5, "MovieResolution_HD1080_1920x1080", "HD1080 1920x1080"},
      {6, "MovieResolution_4KUHD_3840x2160", "4KUHD 3840x2160"},
      {7, "MovieResolution_Custom", "Custom"}}},
    // Simulation runs: the colour table lists 1 before 0 and 4 before 3.
    {"ColorType", TableOf<SimulationRunEnums::ColorType>, MakeValue<SimulationRunEnums::ColorType>,
     "ctxSimulationRunColour", -1, "<unknown>", "Undefined",
     {{1, "ColorUseObject", "Simulation run colour"},
      {0, "ColorUserSpecified", "Custom"},
      {2, "ColorDatabase", "Database"},
      {4, "ColorDatabaseLighter", "Database lightened"},
      {3, "ColorDatabaseDarker", "Database darkened"},
      {5, "ColorByFruinAutoLOS", "Fruin: LOS (auto)"},
      {6, "ColorByPlatformLOS", "Fruin: Queueing (platform) LOS"},
      {7, "ColorByStairwayLOS", "Fruin: Stairway LOS"},
      {8, "ColorByWalkwayLOS", "Fruin: Walkway LOS"},
      {9, "ColorByIATAWaitCirculateLOS", "IATA: Wait/circulate LOS"}}},
    {"AgentFilterModeType", TableOf<SimulationRunEnums::AgentFilterModeType>,
     MakeValue<SimulationRunEnums::AgentFilterModeType>, "ctxSimulationRun", -1, "<unknown>",
     "Undefined",
     {{0, "AgentFilterColor", "Colour filtered agents"},
      {1, "AgentFilterHide", "Hide filtered agents"},
      {2, "AgentFilterShow", "Show only filtered agents"}}},
    // Walkable surfaces: the engine's table, which carries no context.
    {"SurfaceMapResolution", TableOf<qx::SurfaceMapResolution>,
     MakeValue<qx::SurfaceMapResolution>, "", 2, "SurfaceMapResolution10cm", "0.1m",
     {{0, "SurfaceMapResolution50cm", "0.5m"},
      {1, "SurfaceMapResolution20cm", "0.2m"},
      {2, "SurfaceMapResolution10cm", "0.1m"},
      {3, "SurfaceMapResolution5cm", "0.05m"},
      {4, "SurfaceMapResolution2cm", "0.02m"},
      {5, "SurfaceMapResolution1cm", "0.01m"}}},
};

using qxtest::EchoTranslatorGuard;

std::string EffectiveContext(const EnumCase& c)
{
    return *c.context != '\0' ? c.context : "ctxDefault";
}

}  // namespace

TEST(DisplayObjectEnums, TablesHoldTheirEntriesContextAndDefaultInOrder)
{
    ASSERT_EQ(std::size(kCases), 16u);
    for (const EnumCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const EnumNameTable& table = c.table();
        EXPECT_EQ(table.Context(), c.context);
        EXPECT_EQ(table.DefaultValue(), c.missValue);
        EXPECT_EQ(table.DefaultIdentifier(), c.missIdentifier);
        EXPECT_EQ(table.DefaultDisplayName(), c.missLabel);
        ASSERT_EQ(table.Size(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(table.Values()[i], c.entries[i].value) << "entry " << i;
            EXPECT_EQ(table.Identifiers()[i], c.entries[i].identifier) << "entry " << i;
            EXPECT_EQ(table.DisplayNames()[i], c.entries[i].label) << "entry " << i;
        }
    }
}

TEST(DisplayObjectEnums, ValuesConvertEveryEntryAndRoundTripThroughXml)
{
    EchoTranslatorGuard guard;
    for (const EnumCase& c : kCases) {
        for (const Entry& e : c.entries) {
            SCOPED_TRACE(std::string(c.name) + " " + e.identifier);
            std::unique_ptr<AttributeData> value = c.make();
            value->SetString(e.identifier);
            EXPECT_EQ(value->GetInt(), e.value);
            EXPECT_EQ(value->GetString(), e.identifier);
            // Same labels ("Top", "Custom") stand in several tables; each is
            // translated under its own table's context.
            EXPECT_EQ(value->GetDisplayString(), EffectiveContext(c) + "|" + e.label);

            xml::Group parent("Attr");
            ASSERT_TRUE(value->WriteToXml(&parent, "Data"));
            std::unique_ptr<AttributeData> read = c.make();
            read->SetInt(12345);
            ASSERT_TRUE(read->ReadFromXml(&parent, "Data"));
            EXPECT_EQ(read->GetInt(), e.value);
            EXPECT_TRUE(read->IsEqual(*value));
        }
    }
}

TEST(DisplayObjectEnums, MissesAnswerEachTablesDefault)
{
    EchoTranslatorGuard guard;
    for (const EnumCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AttributeData> value = c.make();
        value->SetString("NoSuchIdentifier");
        EXPECT_EQ(value->GetInt(), c.missValue);

        value->SetInt(42);  // no table lists 42
        EXPECT_EQ(value->GetString(), c.missIdentifier);
        EXPECT_EQ(value->GetDisplayString(), EffectiveContext(c) + "|" + c.missLabel);
    }
}

// Labels and near-miss spellings are not identifiers: stored files must carry
// the exact identifier.
TEST(DisplayObjectEnums, OnlyExactIdentifiersSelectAnEntry)
{
    struct Row {
        std::unique_ptr<AttributeData> (*make)();
        const char* text;
        int expected;
    };
    const Row rows[] = {
        {MakeValue<TextPropertyEnums::HorizontalAlign>, "HorizontalAlignCentre", 1},
        {MakeValue<TextPropertyEnums::HorizontalAlign>, "HorizontalAlignCenter", -1},
        {MakeValue<TextPropertyEnums::HorizontalAlign>, "Center", -1},
        {MakeValue<CameraObjectEnums::CameraMovementType>, "CameraMovementTypeCustomSpeed", 1},
        {MakeValue<CameraObjectEnums::CameraMovementType>, "Constant speed", -1},
        {MakeValue<BillboardActorEnums::TallyUpdateInterval>, "UpdateIntervalPer5Seconds", 2},
        {MakeValue<BillboardActorEnums::TallyUpdateInterval>, "Every 5 Seconds", -1},
        {MakeValue<qx::MovieResolution>, "MovieResolution_None", -1},
        {MakeValue<qx::MovieResolution>, "None", 2},
        {MakeValue<geometry::ViewpointEnums::ViewpointPreset>, "presettop", 0},
        {MakeValue<qx::SurfaceMapResolution>, "0.05m", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::unique_ptr<AttributeData> value = row.make();
        value->SetString(row.text);
        EXPECT_EQ(value->GetInt(), row.expected);
    }
}
