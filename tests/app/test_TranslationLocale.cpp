#include "app/TranslationLocale.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

TEST(TranslationLocale, DomainAndLocaleNameFromLanguageAndRegion)
{
    const struct {
        int language;
        int region;
        const char* domain;
        const char* name;
    } cases[] = {
        {1, 2, "qxtr_en_US", "en_US.UTF-8"},
        {2, 4, "qxtr_zh_CN", "zh_CN.UTF-8"},
        {1, 1, "qxtr_en_CA", "en_CA.UTF-8"},
        {3, 3, "qxtr_vo_GB", "vo_GB.UTF-8"},
        // An unknown region keeps the "_" in the domain but not in the name.
        {1, 0, "qxtr_en_", "en.UTF-8"},
        {0, 0, "qxtr__", ".UTF-8"},
        {4, 5, "qxtr__", ".UTF-8"},
        {-1, 2, "qxtr__US", "_US.UTF-8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslationDomain(c.language, c.region), c.domain) << c.language << "," << c.region;
        EXPECT_EQ(TranslationLocaleName(c.language, c.region), c.name) << c.language << "," << c.region;
    }
    EXPECT_EQ(LanguageCodeText(1) + "_" + RegionCodeText(2), "en_US");
}

TEST(TranslationLocale, MissingCataloguesStillGiveAUsableLocale)
{
    // No "./translations" folder exists where the tests run.
    for (const auto& [language, region] : {std::pair{1, 2}, std::pair{0, 0}}) {
        const std::locale locale = MakeTranslationLocale(language, region);
        EXPECT_TRUE(std::isalpha('a', locale));
        EXPECT_FALSE(std::isalpha('1', locale));
    }
}

TEST(TranslationLocale, ParseLanguageCountry)
{
    EXPECT_EQ(ParseLanguageCountry("en_US"), (LanguageCountry{1, 2}));
    EXPECT_EQ(ParseLanguageCountry("zh_CN"), (LanguageCountry{2, 4}));
    EXPECT_EQ(ParseLanguageCountry("fr_FR"), (LanguageCountry{0, 0}));
    EXPECT_EQ(ParseLanguageCountry("en"), (LanguageCountry{1, 0}));
    EXPECT_EQ(ParseLanguageCountry("EN_gb"), (LanguageCountry{1, 3}));
}

