#include "model/AttributeIssue.h"

#include "attributes/Attribute.h"
#include "core/MessageFormat.h"

namespace {
const char* const kContext = "ctxAttributeIssue";
}

AttributeIssue::AttributeIssue(int code, const Attribute* attribute) : Issue(code, 3)
{
    if (!attribute)
        return;
    BindAttribute(attribute);
    std::string title;
    if (code == S_InvalidValue)
        title = attribute->GetInvalidValueTitle();
    else if (code == S_MissingValue)
        title = attribute->GetMissingValueTitle();
    if (!title.empty())
        SetData("AttributeTitle", title);
}

std::string AttributeIssue::GetMessage() const
{
    switch (GetCode()) {
    case S_InvalidValue:
    case S_MissingValue: {
        const std::string& title = GetData("AttributeTitle");
        if (!title.empty())
            return title;
        return TranslateString(kContext, GetCode() == S_InvalidValue ? "Invalid value" : "Missing value");
    }
    case S_UnknownProperty: {
        std::string text = TranslateString(kContext, "Unable to read data for unknown property '%1'");
        return FormatArg(text, GetData("AttributeXmlName"));
    }
    case S_UnreadableData:
        return TranslateString(kContext, "Unable to read data");
    default:
        return Issue::GetMessage();
    }
}
