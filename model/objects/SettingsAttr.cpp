#include "model/objects/SettingsAttr.h"

#include "core/MessageFormat.h"

namespace SettingsAttr {

const AttributeDeclarationStatics& FileName::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsFileName", "ctxProjectSettings", "File Name");
    return S_statics;
}

const AttributeDeclarationStatics& WorkingPath::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsWorkingPath", "ctxProjectSettings", "Working Path");
    return S_statics;
}

const AttributeDeclarationStatics& XSIExportVersion::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsXSIExportVersion", "ctxProjectSettings", "XSI Import Version");
    return S_statics;
}

const AttributeDeclarationStatics& DebugFolder::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsDebugFolder", "ctxProjectSettings", "Debug Folder");
    return S_statics;
}

StringAttributeData DebugFolder::Default()
{
    // Serves attributes made without a prototype. A fresh translation each
    // time, as the settings make theirs, so a later translator counts.
    return StringAttributeData(TranslateString("ctxDefault", "debug"));
}

const AttributeDeclarationStatics& FrameRate::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsFrameRate", "ctxProjectSettings", "Frame Rate");
    return S_statics;
}

const IntAttributeData& FrameRate::Default()
{
    static const IntAttributeData S_default(5);
    return S_default;
}

const AttributeDeclarationStatics& SimTimeRange::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsSimTimeRange", "ctxProjectSettings", "Time Range");
    return S_statics;
}

const TimeRangeAttributeData& SimTimeRange::Default()
{
    static const TimeRangeAttributeData S_default(TimeRange(0, 900));
    return S_default;
}

const AttributeDeclarationStatics& RandomSeed::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsRandomSeed", "ctxProjectSettings", "Random Seed");
    return S_statics;
}

const IntAttributeData& RandomSeed::Default()
{
    static const IntAttributeData S_default(1234);
    return S_default;
}

const AttributeDeclarationStatics& PopulationMultiplier::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsPopulationMultiplier", "ctxProjectSettings", "Population Multiplier");
    return S_statics;
}

const DoubleAttributeData& PopulationMultiplier::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

const AttributeDeclarationStatics& DumpSurfaceMaps::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsDumpSurfaceMaps", "ctxProjectSettings", "Dump Surface Maps");
    return S_statics;
}

const BoolAttributeData& DumpSurfaceMaps::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& DumpCostTrees::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsDumpCostTrees", "ctxProjectSettings", "Dump Cost Trees");
    return S_statics;
}

const BoolAttributeData& DumpCostTrees::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& ManipulatorAnchored::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrSettingsManipulatorAnchored");
    return S_statics;
}

const BoolAttributeData& ManipulatorAnchored::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& ManipulatorAxisX::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrSettingsManipulatorAxisX");
    return S_statics;
}

const Vec3AttributeData& ManipulatorAxisX::Default()
{
    static const Vec3AttributeData S_default(Vec3d{1.0, 0.0, 0.0});
    return S_default;
}

const AttributeDeclarationStatics& ManipulatorAxisY::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrSettingsManipulatorAxisY");
    return S_statics;
}

const Vec3AttributeData& ManipulatorAxisY::Default()
{
    static const Vec3AttributeData S_default(Vec3d{0.0, 1.0, 0.0});
    return S_default;
}

const AttributeDeclarationStatics& ManipulatorAxisZ::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrSettingsManipulatorAxisZ");
    return S_statics;
}

const Vec3AttributeData& ManipulatorAxisZ::Default()
{
    static const Vec3AttributeData S_default(Vec3d{0.0, 0.0, 1.0});
    return S_default;
}

const AttributeDeclarationStatics& DefaultBookmark::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSettingsDefaultBookmark", "ctxProjectSettings", "Default Bookmark");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& DefaultBookmark::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& ActionLogEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrSettingsActionLogEnabled");
    return S_statics;
}

const BoolAttributeData& ActionLogEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& ProjectOriginEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrSettingsProjectOriginEnabled");
    return S_statics;
}

const BoolAttributeData& ProjectOriginEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& ProjectOrigin::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrSettingsProjectOrigin");
    return S_statics;
}

const Vec3AttributeData& ProjectOrigin::Default()
{
    static const Vec3AttributeData S_default(Vec3d{0.0, 0.0, 0.0});
    return S_default;
}

}  // namespace SettingsAttr
