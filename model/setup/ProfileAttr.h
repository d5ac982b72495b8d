#pragma once

// The attribute declarations of agent profiles, in the order a profile adds
// them. Keys are the names stored in project files.

#include <memory>

#include "attributes/AttrWithDefault.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/StoredXmlAttributeData.h"
#include "attributes/enums/DirectionBias.h"
#include "attributes/enums/ProfileEnums.h"
#include "model/scene/DistributionAttributeData.h"

class ObjectFilter;

namespace ProfileAttr {

/// "AttrProfileProfileType": the pedestrian class; Fruin commuter by default.
struct ProfileType : AttrWithDefault<AttributeImpl<ProfileType, EnumAttributeData<ProfileEnums::ProfileType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const EnumAttributeData<ProfileEnums::ProfileType>& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileSpeedType": the class the speed follows.
struct SpeedType : AttrWithDefault<AttributeImpl<SpeedType, EnumAttributeData<ProfileEnums::SpeedType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const EnumAttributeData<ProfileEnums::SpeedType>& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileSpeedDistribution": metres per second; default N(1.35, 0.25) in [0.65, 2.05].
struct SpeedDistribution : AttrWithDefault<AttributeImpl<SpeedDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileRadiusType": the class the radius follows.
struct RadiusType : AttrWithDefault<AttributeImpl<RadiusType, EnumAttributeData<ProfileEnums::RadiusType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const EnumAttributeData<ProfileEnums::RadiusType>& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileRadiusDistribution": metres; default constant 0.25.
struct RadiusDistribution : AttrWithDefault<AttributeImpl<RadiusDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileHeightDistribution": metres; default constant 1.75.
struct HeightDistribution : AttrWithDefault<AttributeImpl<HeightDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileDirectionBias": preferred side of passage.
struct DirectionBias : AttrWithDefault<AttributeImpl<DirectionBias, EnumAttributeData<qx::DirectionBias::Type>>> {
    using AttrWithDefault::AttrWithDefault;
    static const EnumAttributeData<qx::DirectionBias::Type>& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileMovementStandard": how speed responds to density.
struct MovementStandard : AttrWithDefault<AttributeImpl<MovementStandard, EnumAttributeData<qx::MovementStandard>>> {
    using AttrWithDefault::AttrWithDefault;
    static const EnumAttributeData<qx::MovementStandard>& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileAction": the action applied to each agent at birth; nothing
/// to do by default. Kept as stored until agent actions are part of the library.
struct Action : AttrWithDefault<AttributeImpl<Action, StoredXmlAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const StoredXmlAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileAvatar": an avatar actor or a group of them; none by default.
struct Avatar : AttrWithObjectFilter<AttributeImpl<Avatar, GlobalIDAttributeData>> {
    Avatar() : AttrWithObjectFilter(GlobalIDAttributeData()) {}
    explicit Avatar(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    /// The picking filter; empty until the picking filters exist.
    static const std::shared_ptr<ObjectFilter>& Filter();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfilePersonalSpaceEnabled".
struct PersonalSpaceEnabled : AttrWithDefault<AttributeImpl<PersonalSpaceEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfilePersonalSpaceDistribution": metres; default constant 2.0.
struct PersonalSpaceDistribution
    : AttrWithDefault<AttributeImpl<PersonalSpaceDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileShuffleSpeedFactor".
struct ShuffleSpeedFactor : AttrWithDefault<AttributeImpl<ShuffleSpeedFactor, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DoubleAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileMaxTurnRateInDegrees": degrees.
struct MaxTurnRateInDegrees : AttrWithDefault<AttributeImpl<MaxTurnRateInDegrees, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DoubleAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileMaxAcceleration": maximum forward acceleration.
struct MaxAcceleration : AttrWithDefault<AttributeImpl<MaxAcceleration, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DoubleAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileUseDefaultNetwork": true: agents may use every object.
struct UseDefaultNetwork : AttrWithDefault<AttributeImpl<UseDefaultNetwork, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileNetwork": a network or a group of networks; none by default.
struct Network : AttrWithObjectFilter<AttributeImpl<Network, GlobalIDAttributeData>> {
    Network() : AttrWithObjectFilter(GlobalIDAttributeData()) {}
    explicit Network(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    /// The picking filter; empty until the picking filters exist.
    static const std::shared_ptr<ObjectFilter>& Filter();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileHorizontalCostDistribution": weight of horizontal distance costs; default uniform [0.75, 1.25].
struct HorizontalCostDistribution
    : AttrWithDefault<AttributeImpl<HorizontalCostDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileVerticalCostDistribution": weight of vertical distance costs; default uniform [0.75, 1.25].
struct VerticalCostDistribution : AttrWithDefault<AttributeImpl<VerticalCostDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileQueueCostDistribution": weight of queueing costs; default uniform [0.75, 1.25].
struct QueueCostDistribution : AttrWithDefault<AttributeImpl<QueueCostDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrProfileProcessingCostDistribution": weight of processing costs; default uniform [0.75, 1.25].
struct ProcessingCostDistribution
    : AttrWithDefault<AttributeImpl<ProcessingCostDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace ProfileAttr
