#include "attributes/enums/ProfileEnums.h"

#include <string>

#include "core/EnumNameTable.h"

namespace {

const char* const kDisplayNames[] = {
    "Custom", "Fruin commuter", "PD 7974", "LUL Non-PRM", "LUL Wheelchair", "LUL Mobility impaired",
    "LUL Small luggage", "LUL Large luggage", "LUL Heavy luggage", "LUL Adult with child",
};
const char* const kSuffixes[] = {
    "Custom", "FruinCommuter", "PD7974", "LULNonPRM", "LULWheelchair", "LULImpaired",
    "LULBagSmall", "LULBagLarge", "LULBagHeavy", "LULAdultAndChild",
};

EnumNameTable MakeTable(const std::string& prefix, bool fruinFirst)
{
    EnumNameTable t;
    const auto add = [&](int value) { t.AddEntry(value, prefix + kSuffixes[value], kDisplayNames[value]); };
    if (fruinFirst)
        add(1);
    for (int value = 0; value < 10; ++value)
        if (!fruinFirst || value != 1)
            add(value);
    t.SetContext("ctxProfilePreset");
    return t;
}

}  // namespace

const EnumNameTable& GetEnumNameTable(ProfileEnums::ProfileType)
{
    static const EnumNameTable table = MakeTable("ProfileType", true);
    return table;
}

const EnumNameTable& GetEnumNameTable(ProfileEnums::SpeedType)
{
    static const EnumNameTable table = MakeTable("SpeedType", false);
    return table;
}

const EnumNameTable& GetEnumNameTable(ProfileEnums::RadiusType)
{
    static const EnumNameTable table = MakeTable("RadiusType", false);
    return table;
}
