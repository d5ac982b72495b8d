#pragma once

// The attribute declarations of the project settings, in the order the
// settings add them. Keys are the names stored in project files.

#include <memory>

#include "attributes/AttrWithDefault.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "attributes/TimeRangeAttributeData.h"
#include "attributes/Vec3AttributeData.h"

class ObjectFilter;

namespace SettingsAttr {

/// "AttrSettingsFileName": text without a declared default (empty).
struct FileName : AttributeImpl<FileName, StringAttributeData> {
    FileName() : AttributeImpl(StringAttributeData()) {}
    explicit FileName(const AttributeData& prototype) : AttributeImpl(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsWorkingPath": text without a declared default (empty).
struct WorkingPath : AttributeImpl<WorkingPath, StringAttributeData> {
    WorkingPath() : AttributeImpl(StringAttributeData()) {}
    explicit WorkingPath(const AttributeData& prototype) : AttributeImpl(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsXSIExportVersion": text without a declared default (empty).
struct XSIExportVersion : AttributeImpl<XSIExportVersion, StringAttributeData> {
    XSIExportVersion() : AttributeImpl(StringAttributeData()) {}
    explicit XSIExportVersion(const AttributeData& prototype) : AttributeImpl(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsDebugFolder".
struct DebugFolder : AttrWithDefault<AttributeImpl<DebugFolder, StringAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    /// "debug", translated at each call.
    static StringAttributeData Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsFrameRate".
struct FrameRate : AttrWithDefault<AttributeImpl<FrameRate, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsSimTimeRange".
struct SimTimeRange : AttrWithDefault<AttributeImpl<SimTimeRange, TimeRangeAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const TimeRangeAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsRandomSeed".
struct RandomSeed : AttrWithDefault<AttributeImpl<RandomSeed, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsPopulationMultiplier".
struct PopulationMultiplier : AttrWithDefault<AttributeImpl<PopulationMultiplier, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DoubleAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsDumpSurfaceMaps".
struct DumpSurfaceMaps : AttrWithDefault<AttributeImpl<DumpSurfaceMaps, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsDumpCostTrees".
struct DumpCostTrees : AttrWithDefault<AttributeImpl<DumpCostTrees, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsManipulatorAnchored".
struct ManipulatorAnchored : AttrWithDefault<AttributeImpl<ManipulatorAnchored, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsManipulatorAxisX".
struct ManipulatorAxisX : AttrWithDefault<AttributeImpl<ManipulatorAxisX, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const Vec3AttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsManipulatorAxisY".
struct ManipulatorAxisY : AttrWithDefault<AttributeImpl<ManipulatorAxisY, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const Vec3AttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsManipulatorAxisZ".
struct ManipulatorAxisZ : AttrWithDefault<AttributeImpl<ManipulatorAxisZ, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const Vec3AttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsDefaultBookmark": the bookmark views start from; null (none) by default.
struct DefaultBookmark : AttrWithObjectFilter<AttributeImpl<DefaultBookmark, GlobalIDAttributeData>> {
    DefaultBookmark() : AttrWithObjectFilter(GlobalIDAttributeData()) {}
    explicit DefaultBookmark(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    /// Bookmarks only. Empty until the object filters exist; the
    /// settings check the object kind themselves meanwhile.
    static const std::shared_ptr<ObjectFilter>& Filter();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsActionLogEnabled".
struct ActionLogEnabled : AttrWithDefault<AttributeImpl<ActionLogEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsProjectOriginEnabled".
struct ProjectOriginEnabled : AttrWithDefault<AttributeImpl<ProjectOriginEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSettingsProjectOrigin".
struct ProjectOrigin : AttrWithDefault<AttributeImpl<ProjectOrigin, Vec3AttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const Vec3AttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace SettingsAttr
