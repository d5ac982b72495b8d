#include "model/scene/DistributionXml.h"

#include <string>
#include <vector>

#include "core/EnumNameTable.h"
#include "core/Exception.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/Distribution.h"
#include "model/DistributionNames.h"
#include "model/scene/DistributionFactory.h"

std::shared_ptr<Distribution> ReadDistributionXml(const xml::Group* group)
{
    if (group == nullptr)
        return nullptr;
    int kind = Distribution::UNKNOWN;
    std::vector<double> values;
    try {
        std::string identifier = TrimSpaces(group->GetElement("Type", true)->GetValue());
        if (identifier.empty())
            identifier = "Constant";
        const EnumNameTable& kinds = GetDistributionTypeNameTable();
        kind = kinds.HasIdentifier(identifier) ? kinds.ValueFromIdentifier(identifier) : Distribution::UNKNOWN;
        ParseDoubleList(group->GetElement("Values", true)->GetValue(), ',', 0.0, values);
    } catch (const zr::Exception&) {
        return nullptr;
    }
    if (kind != Distribution::INVALID && values.empty())
        return nullptr;
    std::shared_ptr<Distribution> distribution = CreateDistribution(kind);
    distribution->SetValues(values);
    return distribution;
}
