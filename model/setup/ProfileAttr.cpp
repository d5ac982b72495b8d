#include "model/setup/ProfileAttr.h"

#include "model/scene/ConstantDistribution.h"
#include "model/scene/NormalDistribution.h"
#include "model/scene/UniformDistribution.h"

namespace ProfileAttr {

const AttributeDeclarationStatics& ProfileType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileProfileType", "ctxProfile", "Profile Type");
    return S_statics;
}

const EnumAttributeData<ProfileEnums::ProfileType>& ProfileType::Default()
{
    static const EnumAttributeData<ProfileEnums::ProfileType> S_default(ProfileEnums::ProfileTypeFruinCommuter);
    return S_default;
}

const AttributeDeclarationStatics& SpeedType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileSpeedType", "ctxProfile", "Speed Type");
    return S_statics;
}

const EnumAttributeData<ProfileEnums::SpeedType>& SpeedType::Default()
{
    static const EnumAttributeData<ProfileEnums::SpeedType> S_default(ProfileEnums::SpeedTypeFruinCommuter);
    return S_default;
}

const AttributeDeclarationStatics& SpeedDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileSpeedDistribution", "ctxProfile", "Speed");
    return S_statics;
}

const DistributionAttributeData& SpeedDistribution::Default()
{
    static const NormalDistribution S_distribution(0.65, 2.05, 1.35, 0.25);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& RadiusType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileRadiusType", "ctxProfile", "Radius Type");
    return S_statics;
}

const EnumAttributeData<ProfileEnums::RadiusType>& RadiusType::Default()
{
    static const EnumAttributeData<ProfileEnums::RadiusType> S_default(ProfileEnums::RadiusTypeFruinCommuter);
    return S_default;
}

const AttributeDeclarationStatics& RadiusDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileRadiusDistribution", "ctxProfile", "Radius");
    return S_statics;
}

const DistributionAttributeData& RadiusDistribution::Default()
{
    static const ConstantDistribution S_distribution(0.25);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& HeightDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileHeightDistribution", "ctxProfile", "Height");
    return S_statics;
}

const DistributionAttributeData& HeightDistribution::Default()
{
    static const ConstantDistribution S_distribution(1.75);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& DirectionBias::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileDirectionBias", "ctxProfile", "Direction Bias");
    return S_statics;
}

const EnumAttributeData<qx::DirectionBias::Type>& DirectionBias::Default()
{
    static const EnumAttributeData<qx::DirectionBias::Type> S_default(qx::DirectionBias::DirectionBiasRightStrong);
    return S_default;
}

const AttributeDeclarationStatics& MovementStandard::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileMovementStandard", "ctxProfile", "Movement Standard");
    return S_statics;
}

const EnumAttributeData<qx::MovementStandard>& MovementStandard::Default()
{
    static const EnumAttributeData<qx::MovementStandard> S_default(qx::MovementStandard::Fruin);
    return S_default;
}

const AttributeDeclarationStatics& Action::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileAction", "ctxDefault", "Action");
    return S_statics;
}

const StoredXmlAttributeData& Action::Default()
{
    static const StoredXmlAttributeData S_default = StoredXmlAttributeData("DataTypeAction", "Action");
    return S_default;
}

const AttributeDeclarationStatics& Avatar::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileAvatar", "ctxProfile", "Avatar");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& Avatar::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& PersonalSpaceEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfilePersonalSpaceEnabled", "ctxProfile", "Personal Space Enabled");
    return S_statics;
}

const BoolAttributeData& PersonalSpaceEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& PersonalSpaceDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfilePersonalSpaceDistribution", "ctxProfile", "Personal Space");
    return S_statics;
}

const DistributionAttributeData& PersonalSpaceDistribution::Default()
{
    static const ConstantDistribution S_distribution(2.0);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& ShuffleSpeedFactor::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileShuffleSpeedFactor", "ctxProfile", "Shuffle Factor");
    return S_statics;
}

const DoubleAttributeData& ShuffleSpeedFactor::Default()
{
    static const DoubleAttributeData S_default(0.1);
    return S_default;
}

const AttributeDeclarationStatics& MaxTurnRateInDegrees::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileMaxTurnRateInDegrees", "ctxProfile", "Max Turn Rate");
    return S_statics;
}

const DoubleAttributeData& MaxTurnRateInDegrees::Default()
{
    static const DoubleAttributeData S_default(45.0);
    return S_default;
}

const AttributeDeclarationStatics& MaxAcceleration::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileMaxAcceleration", "ctxProfile", "Max Acceleration");
    return S_statics;
}

const DoubleAttributeData& MaxAcceleration::Default()
{
    static const DoubleAttributeData S_default(3.0);
    return S_default;
}

const AttributeDeclarationStatics& UseDefaultNetwork::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileUseDefaultNetwork", "ctxProfile", "Network Type");
    return S_statics;
}

const BoolAttributeData& UseDefaultNetwork::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& Network::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileNetwork", "ctxProfile", "Network");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& Network::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& HorizontalCostDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileHorizontalCostDistribution", "ctxProfile", "Horizontal Cost");
    return S_statics;
}

const DistributionAttributeData& HorizontalCostDistribution::Default()
{
    static const UniformDistribution S_distribution(0.75, 1.25);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& VerticalCostDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileVerticalCostDistribution", "ctxProfile", "Vertical Cost");
    return S_statics;
}

const DistributionAttributeData& VerticalCostDistribution::Default()
{
    static const UniformDistribution S_distribution(0.75, 1.25);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& QueueCostDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileQueueCostDistribution", "ctxProfile", "Queue Cost");
    return S_statics;
}

const DistributionAttributeData& QueueCostDistribution::Default()
{
    static const UniformDistribution S_distribution(0.75, 1.25);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& ProcessingCostDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrProfileProcessingCostDistribution", "ctxProfile", "Processing Cost");
    return S_statics;
}

const DistributionAttributeData& ProcessingCostDistribution::Default()
{
    static const UniformDistribution S_distribution(0.75, 1.25);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

}  // namespace ProfileAttr
