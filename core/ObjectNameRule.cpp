#include "core/ObjectNameRule.h"

#include <locale>
#include <stdexcept>

#include "core/Utf8.h"

namespace {

// The English (United States) classification of characters. A machine
// without that locale installed has C.UTF-8, whose character classes are the
// same Unicode ones; only a machine with neither falls back to ASCII.
std::locale MakeNameLocale()
{
    for (const char* name : {"en_US.UTF-8", "C.UTF-8"}) {
        try {
            return std::locale(name);
        } catch (const std::runtime_error&) {
        }
    }
    return std::locale::classic();
}

const std::ctype<wchar_t>& NameClassification()
{
    // Making a locale is slow; the classification never changes. The host's
    // global locale is neither read nor changed.
    static const std::locale S_locale = MakeNameLocale();
    return std::use_facet<std::ctype<wchar_t>>(S_locale);
}

bool IsLetter(char16_t unit)
{
    return NameClassification().is(std::ctype_base::alpha, static_cast<wchar_t>(unit));
}

bool IsLetterOrDigit(char16_t unit)
{
    return NameClassification().is(std::ctype_base::alpha | std::ctype_base::digit, static_cast<wchar_t>(unit));
}

const char* RuleText()
{
    return "A valid name begins with a letter or underscore, and may only contain letters, numbers, hyphens, "
           "and underscores.";
}

}  // namespace

bool StartsWithChar(const std::string& text, char c)
{
    return !text.empty() && text.front() == c;
}

bool StartsWithLetter(const std::string& text)
{
    if (text.empty())
        return false;
    const std::u16string units = Utf8ToUtf16(text);
    return !units.empty() && IsLetter(units.front());
}

bool IsValidObjectName(const std::string& name)
{
    if (name.empty())
        return false;
    if (!StartsWithChar(name, '_') && !StartsWithLetter(name))
        return false;
    for (char16_t unit : Utf8ToUtf16(name)) {
        if (unit != u'_' && unit != u'-' && !IsLetterOrDigit(unit))
            return false;
    }
    return true;
}

std::string InvalidNameMessageForCreation(const std::string& name)
{
    return "Object name \"" + name + "\" is invalid.\n " + RuleText();
}

std::string InvalidNameMessageForRenaming(const std::string& name)
{
    return "Object name \"" + name + "\" is invalid. " + RuleText();
}
