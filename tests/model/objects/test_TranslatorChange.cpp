// Texts shown to users are translated when they are asked for, so a
// translator installed (or removed) while the process runs shows at once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "attributes/AttributeData.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/EchoTranslator.h"

namespace {

struct Case {
    const char* what;
    std::function<std::string()> text;
    std::string plain;  // without a translator; the echo translator gives "ctxDefault|" + plain
};

}  // namespace

TEST(TranslatorChange, ModelTextsFollowTheTranslatorOfTheMoment)
{
    const simobjecttest::Token token;
    const Settings settings;
    const std::vector<Case> cases = {
        {"key of an absent object attribute", [&] { return token.GetAttributeKey(simobjecttest::TitleId()); },
         "<none>"},
        {"key of an absent settings attribute", [&] { return settings.GetAttributeKey(-5); }, "<none>"},
        {"default debug folder", [] { return SettingsAttr::DebugFolder().GetData().GetString(); }, "debug"},
    };
    // Asked first without a translator, as a cache would keep it; then with
    // one; then without again.
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(), c.plain) << c.what;
    }
    {
        qxtest::EchoTranslatorGuard echo;
        for (const Case& c : cases) {
            EXPECT_EQ(c.text(), "ctxDefault|" + c.plain) << c.what;
        }
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(), c.plain) << c.what;
    }
}
