#include "core/Distribution.h"

#include <algorithm>
#include <vector>

#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "core/DistributionNames.h"

namespace {

const char* const kStatistics = "ctxStatistics";

// Readers of a project file see which number is which; the list is not read
// back (and an exponential law's third value is its scale, 1/lambda).
const char* const kValuesReminder =
    "Constant: [value,,,], Uniform: [min,max,,], Normal: [min,max,mean,std], Triangular: [min,max,mode,], "
    "Exponential: [min,max,lambda]";

double At(const std::vector<double>& values, std::size_t i)
{
    return i < values.size() ? values[i] : 0.0;
}

// The kind identifier, then the parameters, into a translated pattern.
std::string Labelled(const char* pattern, const std::string& identifier, const std::vector<double>& values,
                     std::size_t count)
{
    std::vector<std::string> args{identifier};
    for (std::size_t i = 0; i < count; ++i)
        args.push_back(DoubleToString(At(values, i)));
    return FormatArgs(TranslateString(kStatistics, pattern), args);
}

}  // namespace

bool Distribution::WriteXml(xml::Group* group) const
{
    if (group == nullptr)
        return false;
    group->AddComment(kValuesReminder);
    group->AddElement(std::make_unique<xml::Element>("Type", DistributionTypeIdentifier(GetDistributionType())));
    std::vector<double> values;
    GetValues(values);
    group->AddElement(xml::Element::FromValueText("Values", FormatDoubleList(values, ',', 6), xml::Element::S_KindReal));
    return true;
}

std::string Distribution::ToString() const
{
    std::vector<double> values;
    GetValues(values);
    const std::string identifier = DistributionTypeIdentifier(GetDistributionType());
    switch (GetDistributionType()) {
    case CONSTANT:
        return "[" + TranslateString(kStatistics, "Constant") + ":" + DoubleToString(At(values, 0)) + "]";
    case DISCRETE: {
        // The parameter list already holds the pairs weight, value.
        std::string text = "[" + TranslateString(kStatistics, "Discrete") + ":";
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            if (i > 0)
                text += ",";
            text += DoubleToString(values[i]) + "," + DoubleToString(values[i + 1]);
        }
        return text + "]";
    }
    case UNIFORM:
    case DISCRETE_UNIFORM:
        return Labelled("[%1:min=%2:max=%3]", identifier, values, 2);
    case TRIANGULAR:
    case DISCRETE_TRIANGULAR:
        return Labelled("[%1:min=%2:max=%3:mode=%4]", identifier, values, 3);
    case NORMAL:
    case DISCRETE_NORMAL:
        return Labelled("[%1:min=%2:max=%3:mean=%4:std=%5]", identifier, values, 4);
    case LOG_NORMAL:
    case DISCRETE_LOG_NORMAL:
        return Labelled("[%1:shift=%2:max=%3:mu=%4:sigma=%5]", identifier, values, 4);
    case EXPONENTIAL:
    case DISCRETE_EXPONENTIAL:
        return Labelled("[%1:shift=%2:max=%3:1/lambda=%4]", identifier, values, 3);
    case CHOICE: {
        std::string weights = "[";
        for (std::size_t i = 1; i < values.size(); ++i) {
            if (i > 1)
                weights += ",";
            weights += DoubleToString(values[i]);
        }
        weights += "]";
        const std::string first = IntToString(static_cast<int>(At(values, 0)));
        return "[" + FormatArgs(TranslateString(kStatistics, "Choice:shift=%1,values=%2"), {first, weights}) + "]";
    }
    default:
        return "[" + TranslateString("ctxDefault", "Invalid") + "]";
    }
}
