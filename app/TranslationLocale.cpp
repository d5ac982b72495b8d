#include "app/TranslationLocale.h"

#include "app/TextFileFunctions.h"
#include "core/TextConversion.h"

#include <boost/locale/generator.hpp>

namespace {

const char* LanguageCodeTable(int language)
{
    switch (language) {
    case 1:
        return "en";
    case 2:
        return "zh";
    case 3:
        return "vo";
    default:
        return "";
    }
}

const char* RegionCodeTable(int region)
{
    switch (region) {
    case 1:
        return "CA";
    case 2:
        return "US";
    case 3:
        return "GB";
    case 4:
        return "CN";
    default:
        return "";
    }
}

}  // namespace

std::string LanguageCodeText(int language)
{
    return ToLower(LanguageCodeTable(language));
}

std::string RegionCodeText(int region)
{
    return ToUpper(RegionCodeTable(region));
}

LanguageCountry ParseLanguageCountry(const std::string& name)
{
    const std::size_t separator = name.find('_');
    const std::string languagePart = ToLower(separator == std::string::npos ? name : name.substr(0, separator));
    const std::string countryPart = ToLower(separator == std::string::npos ? name : name.substr(separator + 1));
    LanguageCountry result;
    for (int language = 1; language <= 3; ++language) {
        if (languagePart == LanguageCodeText(language))
            result.language = language;
    }
    for (int country = 1; country <= 4; ++country) {
        if (countryPart == ToLower(RegionCodeText(country)))
            result.country = country;
    }
    return result;
}

std::string TranslationDomain(int language, int region)
{
    return "qxtr_" + LanguageCodeText(language) + "_" + RegionCodeText(region);
}

std::string TranslationLocaleName(int language, int region)
{
    std::string name = LanguageCodeText(language);
    const std::string regionCode = RegionCodeText(region);
    if (!regionCode.empty()) {
        name += "_" + regionCode;
    }
    return name + ".UTF-8";
}

std::locale MakeTranslationLocale(int language, int region)
{
    boost::locale::generator generator;
    generator.add_messages_path("./translations");
    generator.add_messages_domain(TranslationDomain(language, region));
    return generator.generate(TranslationLocaleName(language, region));
}
