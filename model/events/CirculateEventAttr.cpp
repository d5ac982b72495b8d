#include "model/events/CirculateEventAttr.h"

#include "attributes/TimeReference.h"
#include "model/scene/UniformDistribution.h"

namespace CirculateEventAttr {

const AttributeDeclarationStatics& LifetimeType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventLifetimeType", "ctxCirculate", "Circulate Type");
    return S_statics;
}

const EnumAttributeData<CirculateEventEnums::LifetimeType>& LifetimeType::Default()
{
    static const EnumAttributeData<CirculateEventEnums::LifetimeType> S_default = EnumAttributeData<CirculateEventEnums::LifetimeType>(CirculateEventEnums::LifetimeForever);
    return S_default;
}

const AttributeDeclarationStatics& LifetimeDurationDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventLifetimeDurationDistribution", "ctxCirculate", "Circulate Duration");
    return S_statics;
}

const DistributionAttributeData& LifetimeDurationDistribution::Default()
{
    static const DistributionAttributeData S_default = DistributionAttributeData(UniformDistribution(300.0, 600.0));
    return S_default;
}

const AttributeDeclarationStatics& LifetimeEndTime::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventLifetimeEndTime", "ctxCirculate", "Circulate End Time");
    return S_statics;
}

const TimeReferenceAttributeData& LifetimeEndTime::Default()
{
    static const TimeReferenceAttributeData S_default = TimeReferenceAttributeData(TimeReference(TimeReference::SimulationStart, 300));
    return S_default;
}

const AttributeDeclarationStatics& LifetimeCountDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventLifetimeCountDistribution", "ctxCirculate", "Count Distribution");
    return S_statics;
}

const DistributionAttributeData& LifetimeCountDistribution::Default()
{
    static const DistributionAttributeData S_default = DistributionAttributeData(UniformDistribution(0.0, 10.0));
    return S_default;
}

const AttributeDeclarationStatics& LifetimeWaitAfterCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventLifetimeWaitAfterCount", "ctxCirculate", "Wait After Count");
    return S_statics;
}

const BoolAttributeData& LifetimeWaitAfterCount::Default()
{
    static const BoolAttributeData S_default = BoolAttributeData(false);
    return S_default;
}

const AttributeDeclarationStatics& CirculateWaitOnStart::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventCirculateWaitOnStart", "ctxCirculate", "Wait At Start");
    return S_statics;
}

const BoolAttributeData& CirculateWaitOnStart::Default()
{
    static const BoolAttributeData S_default = BoolAttributeData(false);
    return S_default;
}

const AttributeDeclarationStatics& CirculateWaitDistributionScheme::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventCirculateWaitDistributionScheme", "ctxCirculate", "Wait Duration");
    return S_statics;
}

const StoredXmlAttributeData& CirculateWaitDistributionScheme::Default()
{
    static const StoredXmlAttributeData S_default = StoredXmlAttributeData("DataTypeGlobalIDDistributionScheme", "Distribution Scheme");
    return S_default;
}

const AttributeDeclarationStatics& CirculateWaitStyle::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventCirculateWaitStyle", "ctxCirculate", "Wait Style");
    return S_statics;
}

const StoredXmlAttributeData& CirculateWaitStyle::Default()
{
    static const StoredXmlAttributeData S_default = StoredXmlAttributeData("DataTypeWaitStyle", "Wait Style");
    return S_default;
}

const AttributeDeclarationStatics& CirculatePortals::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCirculateEventCirculatePortals", "ctxCirculate", "Circulation Portals");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& CirculateWaitDistributionScheme::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const std::shared_ptr<ObjectFilter>& CirculatePortals::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

}  // namespace CirculateEventAttr
