#include "model/issues/AttributeIssue.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "core/Distribution.h"
#include "core/DistributionNames.h"

namespace {

const char* const kContext = "ctxAttributeIssue";

std::shared_ptr<AttributeIssue> MakeTitledIssue(int code, const Attribute* attribute, std::string title)
{
    auto issue = std::make_shared<AttributeIssue>(code, attribute);
    issue->SetAttributeTitle(title);
    return issue;
}

std::shared_ptr<AttributeIssue> MakeRangeIssue(int code, const std::string& valueName, double value,
                                               const char* limitKey, double limit)
{
    auto issue = std::make_shared<AttributeIssue>(code);
    if (!valueName.empty())
        issue->SetDataString("DataValueName", valueName);
    issue->SetDataDouble("DataValue", value);
    issue->SetDataDouble(limitKey, limit);
    return issue;
}

}  // namespace

AttributeIssue::AttributeIssue(int code) : Issue(code, ERROR) {}

AttributeIssue::AttributeIssue(int code, const Attribute* attribute) : Issue(code, ERROR)
{
    SetAttribute(attribute);
}

AttributeIssue::~AttributeIssue() = default;

void AttributeIssue::ApplyAttributeTexts(const Attribute* attribute)
{
    if (!attribute)
        return;
    std::string title;
    if (GetCode() == S_InvalidValue)
        title = attribute->GetInvalidValueTitle();
    else if (GetCode() == S_MissingValue)
        title = attribute->GetMissingValueTitle();
    if (!title.empty())
        SetAttributeTitle(title);
}

std::string AttributeIssue::GetAttributeTitle() const
{
    return GetText("AttributeTitle");
}

std::string AttributeIssue::OverridableDetail(const char* text) const
{
    std::string title = GetAttributeTitle();
    return title.empty() ? TranslateString(kContext, text) : title;
}

void AttributeIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    switch (GetCode()) {
    case S_InvalidValue:
        BuildAttributeSummary(objects, OverridableDetail("Invalid value"), record);
        break;
    case S_MissingValue:
        BuildAttributeSummary(objects, OverridableDetail("Missing value"), record);
        break;
    case S_NegativeValue:
        BuildAttributeSummary(objects, OverridableDetail("Negative value"), record);
        break;
    case S_InvalidDistribution: {
        BuildAttributeSummary(objects, TranslateString(kContext, "Invalid distribution"), record);
        record.description = FormatArgs(TranslateString(kContext, "%1 contains invalid %2 distribution"),
                                        {GetAttributeLabel(), ToLower(GetText("DistributionType"))});
        break;
    }
    case S_ValueAboveMaximum:
    case S_ValueBelowMinimum: {
        BuildAttributeSummary(objects, TranslateString(kContext, "Value out of range"), record);
        const bool above = GetCode() == S_ValueAboveMaximum;
        const std::string sentence = FormatArgs(
            TranslateString(kContext, above ? " has %1 of %2. Maximum is %3." : " has %1 of %2. Minimum is %3."),
            {ToLower(GetText("DataValueName")), GetText("DataValue"), GetText(above ? "DataMax" : "DataMin")});
        // The joiner is not translated; the sentence brings its own blank.
        record.description = FormatArgs("%1 %2", {GetAttributeLabel(), sentence});
        break;
    }
    case S_UnknownProperty: {
        FillSubject(objects, record);
        std::string summary = TranslateString(kContext, "Unable to read data for unknown property '%1'");
        FormatArg(summary, GetText("AttributeXmlName"));
        record.summary = std::move(summary);
        break;
    }
    case S_UnreadableData:
        BuildAttributeSummary(objects, TranslateString(kContext, "Unable to read data"), record);
        break;
    case S_ShortPopulationTable:
        BuildAttributeSummary(objects, TranslateString(kContext, "Too few values"), record);
        record.description = FormatArgs(
            TranslateString(kContext, "%1 holds %2 values but its origins and destinations need %3. "
                                      "No agents are created for the missing entries."),
            {GetAttributeLabel(), GetText("DataValue"), GetText("DataMin")});
        break;
    default:
        break;
    }
}

std::shared_ptr<AttributeIssue> MakeInvalidValueIssue(const Attribute* attribute)
{
    return MakeTitledIssue(AttributeIssue::S_InvalidValue, attribute,
                           attribute ? attribute->GetInvalidValueTitle() : std::string());
}

std::shared_ptr<AttributeIssue> MakeMissingValueIssue(const Attribute* attribute)
{
    return MakeTitledIssue(AttributeIssue::S_MissingValue, attribute,
                           attribute ? attribute->GetMissingValueTitle() : std::string());
}

std::shared_ptr<AttributeIssue> MakeNegativeValueIssue(const Attribute* attribute)
{
    return MakeTitledIssue(AttributeIssue::S_NegativeValue, attribute,
                           attribute ? attribute->GetMissingValueTitle() : std::string());
}

std::shared_ptr<AttributeIssue> MakeAttributeIssue(const Distribution* distribution)
{
    auto issue = std::make_shared<AttributeIssue>(AttributeIssue::S_InvalidDistribution);
    if (distribution)
        issue->SetDataString("DistributionType", GetDistributionTypeDisplayName(distribution->GetDistributionType()));
    return issue;
}

std::shared_ptr<AttributeIssue> MakeValueAboveMaximumIssue(const std::string& valueName, double value, double maximum)
{
    return MakeRangeIssue(AttributeIssue::S_ValueAboveMaximum, valueName, value, "DataMax", maximum);
}

std::shared_ptr<AttributeIssue> MakeValueAboveMaximumIssue(double value, double maximum)
{
    return MakeValueAboveMaximumIssue("Value", value, maximum);
}

std::shared_ptr<AttributeIssue> MakeValueBelowMinimumIssue(const std::string& valueName, double value, double minimum)
{
    return MakeRangeIssue(AttributeIssue::S_ValueBelowMinimum, valueName, value, "DataMin", minimum);
}

std::shared_ptr<AttributeIssue> MakeValueBelowMinimumIssue(double value, double minimum)
{
    return MakeValueBelowMinimumIssue("Value", value, minimum);
}

std::shared_ptr<AttributeIssue> MakeUnknownPropertyIssue(const std::string& xmlName)
{
    auto issue = std::make_shared<AttributeIssue>(AttributeIssue::S_UnknownProperty);
    issue->SetDataString("AttributeXmlName", xmlName);
    return issue;
}

std::shared_ptr<AttributeIssue> MakeUnreadableDataIssue(const Attribute* attribute, const std::string& xmlName)
{
    auto issue = std::make_shared<AttributeIssue>(AttributeIssue::S_UnreadableData, attribute);
    issue->SetDataString("AttributeXmlName", xmlName);
    return issue;
}

std::shared_ptr<AttributeIssue> MakeShortPopulationTableIssue(int held, int required)
{
    auto issue = std::make_shared<AttributeIssue>(AttributeIssue::S_ShortPopulationTable);
    issue->SetLevel(Issue::WARNING);
    issue->AddIntData("DataValue", held);
    issue->AddIntData("DataMin", required);
    return issue;
}
