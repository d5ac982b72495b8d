#pragma once

// Choices of billboards: background, back side, tally refresh and clock.
// Tables are reached through GetEnumNameTable (argument-dependent lookup from
// EnumAttributeData<E>); all use context "ctxBillboard" and set no default.

class EnumNameTable;

struct BillboardActorEnums {
    enum BackgroundColorType {
        BackgroundColourDefault = 0,
        BackgroundColourSpecified = 1,
        BackgroundColourTransparent = 2,
    };

    enum BackSideDisplayType {
        BackSideDisplayBlank = 0,
        BackSideDisplayCopy = 1,
        BackSideDisplayReverse = 2,
    };

    enum TallyUpdateInterval {
        UpdateIntervalPerFrame = 0,
        UpdateIntervalPerSecond = 1,
        UpdateIntervalPer5Seconds = 2,
        UpdateIntervalPer10Seconds = 3,
        UpdateIntervalPer30Seconds = 4,
        UpdateIntervalPerMinute = 5,
    };

    enum ClockType {
        ClockTypePlayback = 0,
        ClockTypeCustom = 1,
        ClockTypeTally = 2,
    };
};

const EnumNameTable& GetEnumNameTable(BillboardActorEnums::BackgroundColorType);
const EnumNameTable& GetEnumNameTable(BillboardActorEnums::BackSideDisplayType);
const EnumNameTable& GetEnumNameTable(BillboardActorEnums::TallyUpdateInterval);
const EnumNameTable& GetEnumNameTable(BillboardActorEnums::ClockType);
