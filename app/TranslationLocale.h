#pragma once

// Locales that carry a language's message catalogue.
//
// Languages: 1 "en", 2 "zh", 3 "vo"; regions: 1 "CA", 2 "US", 3 "GB", 4 "CN";
// any other number has the empty code. Catalogues are gettext files found
// under "./translations" (relative to the working folder) for the locale
// name and the domain "qxtr_<language>_<region>".

#include <locale>
#include <string>

/// A language and a country (region) by their numbers, language first.
struct LanguageCountry {
    int language = 0;
    int country = 0;
    bool operator==(const LanguageCountry&) const = default;
};

/// Reads "en_US" (language before the first "_", country after it; without
/// "_" both from the whole name), case-insensitively; unknown codes give 0.
LanguageCountry ParseLanguageCountry(const std::string& name);

/// The language's code, lower-case ("en" for 1); empty for an unknown language.
std::string LanguageCodeText(int language);

/// The region's code, upper-case ("US" for 2); empty for an unknown region.
std::string RegionCodeText(int region);

/// "qxtr_" + language code + "_" + region code; the "_" stays when the region
/// code is empty ("qxtr_en_").
std::string TranslationDomain(int language, int region);

/// Language code, then "_" and the region code when it is not empty, then
/// ".UTF-8": "en_US.UTF-8", "en.UTF-8", ".UTF-8".
std::string TranslationLocaleName(int language, int region);

/// The locale named by TranslationLocaleName with the message catalogue of
/// TranslationDomain. A missing catalogue is not an error: texts then pass
/// through untranslated. Errors of the locale generator reach the caller as
/// exceptions.
std::locale MakeTranslationLocale(int language, int region);
