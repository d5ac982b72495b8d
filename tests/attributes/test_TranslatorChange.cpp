// Texts shown to users are translated when they are asked for, so a
// translator installed (or removed) while the process runs shows at once.

#include <gtest/gtest.h>

#include "attributes/BoolAttributeData.h"
#include "tests/support/EchoTranslator.h"

TEST(TranslatorChange, BoolValueWordsFollowTheTranslatorOfTheMoment)
{
    EXPECT_EQ(BoolAttributeData(true).GetString(), "true");
    {
        qxtest::EchoTranslatorGuard echo;
        EXPECT_EQ(BoolAttributeData(true).GetString(), "ctxDefault|true");
        EXPECT_EQ(BoolAttributeData(false).GetString(), "ctxDefault|false");
    }
    EXPECT_EQ(BoolAttributeData(false).GetString(), "false");
}
