#include "app/LocaleListSeparator.h"

#include <langinfo.h>
#include <locale.h>

char GetLocaleListSeparator()
{
    // A private locale object built from the environment (LC_ALL, LC_NUMERIC,
    // LANG), so the host's global locale stays untouched.
    locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (userLocale == static_cast<locale_t>(0)) {
        return ',';
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, userLocale);
    const char separator = (radix != nullptr && radix[0] == ',') ? ';' : ',';
    freelocale(userLocale);
    return separator;
}
