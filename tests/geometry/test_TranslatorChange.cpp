// Texts shown to users are translated when they are asked for, so a
// translator installed (or removed) while the process runs shows at once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/scene/Body.h"
#include "geometry/ColumnGeometryParameters.h"
#include "geometry/OShapeGeometryParameters.h"
#include "geometry/RectangleGeometryParameters.h"
#include "geometry/SpiralGeometryParameters.h"
#include "tests/support/EchoTranslator.h"

namespace {

struct Case {
    const char* what;
    std::function<std::string()> text;
    std::string echoed;  // with the echo translator: the context, "|" and the text
    std::string plain;
};

}  // namespace

TEST(TranslatorChange, GeometryTextsFollowTheTranslatorOfTheMoment)
{
    const Body body;
    const std::vector<Case> cases = {
        {"key of an absent body attribute", [&] { return body.GetAttributeKey(9001); }, "ctxDefault|<none>",
         "<none>"},
        // The kinds' default parameter sets are what new actors copy.
        {"rectangle outer radius", [] { return RectangleGeometryParameters::S_GetDefault().GetOuterRadiusLabel(); },
         "ctxDefault|Outer radius", "Outer radius"},
        {"O-shape radius", [] { return OShapeGeometryParameters::S_GetDefault().GetOuterRadiusLabel(); },
         "ctxCreateObject|Radius", "Radius"},
        {"column inner radius", [] { return ColumnGeometryParameters::S_GetDefault().GetInnerRadiusLabel(); },
         "ctxCreateObject|Inner radius", "Inner radius"},
        {"spiral outer radius", [] { return SpiralGeometryParameters::S_GetDefault().GetOuterRadiusLabel(); },
         "ctxCreateObject|Outer radius", "Outer radius"},
    };
    // Asked first without a translator, as a cache would keep it; then with
    // one; then without again.
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(), c.plain) << c.what;
    }
    {
        qxtest::EchoTranslatorGuard echo;
        for (const Case& c : cases) {
            EXPECT_EQ(c.text(), c.echoed) << c.what;
        }
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(), c.plain) << c.what;
    }
}
