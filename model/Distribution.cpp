#include "model/Distribution.h"

#include <algorithm>
#include <vector>

#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Comment.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/DistributionNames.h"

bool Distribution::WriteXml(xml::Group* group) const
{
    if (group == nullptr)
        return false;
    // A reminder for people reading the file; it is never read back. The
    // exponential list really holds the scale (1/lambda) third.
    group->AddComment(
        "Constant: [value,,,], Uniform: [min,max,,], Normal: [min,max,mean,std], Triangular: [min,max,mode,], "
        "Exponential: [min,max,lambda]");
    group->AddElement(xml::Element::FromValueText("Type", DistributionTypeIdentifier(GetDistributionType()),
                                                  xml::Element::S_KindText));
    std::vector<double> values;
    GetValues(values);
    group->AddElement(xml::Element::FromValueText("Values", FormatDoubleList(values, ',', 6), xml::Element::S_KindReal));
    return true;
}

std::string Distribution::ToString() const
{
    const int kind = GetDistributionType();
    std::vector<double> v;
    GetValues(v);
    v.resize(std::max<std::size_t>(v.size(), 5), 0.0);
    const std::string id = DistributionTypeIdentifier(kind);
    const auto T = [](const char* text) { return TranslateString("ctxStatistics", text); };
    const auto D = [](double x) { return DoubleToString(x); };
    switch (kind) {
        case CONSTANT:
            return "[" + T("Constant") + ":" + D(v[0]) + "]";
        case DISCRETE: {
            std::vector<double> pairs;
            GetValues(pairs);
            std::string text = "[" + T("Discrete") + ":";
            for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
                text += (i == 0 ? "" : ",") + D(pairs[i]) + "," + D(pairs[i + 1]);
            return text + "]";
        }
        case UNIFORM:
        case DISCRETE_UNIFORM:
            return FormatArgs(T("[%1:min=%2:max=%3]"), {id, D(v[0]), D(v[1])});
        case TRIANGULAR:
        case DISCRETE_TRIANGULAR:
            return FormatArgs(T("[%1:min=%2:max=%3:mode=%4]"), {id, D(v[0]), D(v[1]), D(v[2])});
        case NORMAL:
        case DISCRETE_NORMAL:
            return FormatArgs(T("[%1:min=%2:max=%3:mean=%4:std=%5]"), {id, D(v[0]), D(v[1]), D(v[2]), D(v[3])});
        case LOG_NORMAL:
        case DISCRETE_LOG_NORMAL:
            return FormatArgs(T("[%1:shift=%2:max=%3:mu=%4:sigma=%5]"), {id, D(v[0]), D(v[1]), D(v[2]), D(v[3])});
        case EXPONENTIAL:
        case DISCRETE_EXPONENTIAL:
            return FormatArgs(T("[%1:shift=%2:max=%3:1/lambda=%4]"), {id, D(v[0]), D(v[1]), D(v[2])});
        case CHOICE: {
            std::vector<double> list;
            GetValues(list);
            const int first = list.empty() ? 0 : static_cast<int>(list.front());
            std::string weights = "[";
            for (std::size_t i = 1; i < list.size(); ++i)
                weights += (i == 1 ? "" : ",") + D(list[i]);
            weights += "]";
            return "[" + FormatArgs(T("Choice:shift=%1,values=%2"), {IntToString(first), weights}) + "]";
        }
        default:
            return "[" + TranslateString("ctxDefault", "Invalid") + "]";
    }
}
