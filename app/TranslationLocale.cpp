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
