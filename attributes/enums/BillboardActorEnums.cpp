#include "attributes/enums/BillboardActorEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(BillboardActorEnums::BackgroundColorType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "BackgroundColourDefault", "Object colour");
        t.AddEntry(1, "BackgroundColourSpecified", "Specified colour");
        t.AddEntry(2, "BackgroundColourTransparent", "Transparent");
        t.SetContext("ctxBillboard");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(BillboardActorEnums::BackSideDisplayType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "BackSideDisplayBlank", "Blank");
        t.AddEntry(1, "BackSideDisplayCopy", "Copy");
        t.AddEntry(2, "BackSideDisplayReverse", "Reverse");
        t.SetContext("ctxBillboard");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(BillboardActorEnums::TallyUpdateInterval)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "UpdateIntervalPerFrame", "Every frame");
        t.AddEntry(1, "UpdateIntervalPerSecond", "Every second");
        t.AddEntry(2, "UpdateIntervalPer5Seconds", "Every 5 Seconds");
        t.AddEntry(3, "UpdateIntervalPer10Seconds", "Every 10 Seconds");
        t.AddEntry(4, "UpdateIntervalPer30Seconds", "Every 30 Seconds");
        t.AddEntry(5, "UpdateIntervalPerMinute", "Every minute");
        t.SetContext("ctxBillboard");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(BillboardActorEnums::ClockType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "ClockTypePlayback", "Playback clock");
        t.AddEntry(1, "ClockTypeCustom", "Custom clock");
        t.AddEntry(2, "ClockTypeTally", "Tally as clock");
        t.SetContext("ctxBillboard");
        return t;
    }();
    return table;
}
