#pragma once

// Choices of agent profiles: the pedestrian class a profile follows, and
// the classes its speed and its radius follow. The three enumerations share
// values and display names; their identifiers begin "ProfileType",
// "SpeedType" and "RadiusType". Tables are reached through GetEnumNameTable
// (argument-dependent lookup from EnumAttributeData<E>).

class EnumNameTable;

struct ProfileEnums {
    /// Context "ctxProfilePreset". The table lists "Fruin commuter" first,
    /// then "Custom", then the rest in order.
    enum ProfileType {
        ProfileTypeCustom = 0,
        ProfileTypeFruinCommuter = 1,
        ProfileTypePD7974 = 2,
        ProfileTypeLULNonPRM = 3,
        ProfileTypeLULWheelchair = 4,
        ProfileTypeLULImpaired = 5,
        ProfileTypeLULBagSmall = 6,
        ProfileTypeLULBagLarge = 7,
        ProfileTypeLULBagHeavy = 8,
        ProfileTypeLULAdultAndChild = 9,
    };
    /// Context "ctxProfilePreset"; values 0 to 9 in order.
    enum SpeedType {
        SpeedTypeCustom = 0,
        SpeedTypeFruinCommuter = 1,
        SpeedTypePD7974 = 2,
        SpeedTypeLULNonPRM = 3,
        SpeedTypeLULWheelchair = 4,
        SpeedTypeLULImpaired = 5,
        SpeedTypeLULBagSmall = 6,
        SpeedTypeLULBagLarge = 7,
        SpeedTypeLULBagHeavy = 8,
        SpeedTypeLULAdultAndChild = 9,
    };
    /// Context "ctxProfilePreset"; values 0 to 9 in order.
    enum RadiusType {
        RadiusTypeCustom = 0,
        RadiusTypeFruinCommuter = 1,
        RadiusTypePD7974 = 2,
        RadiusTypeLULNonPRM = 3,
        RadiusTypeLULWheelchair = 4,
        RadiusTypeLULImpaired = 5,
        RadiusTypeLULBagSmall = 6,
        RadiusTypeLULBagLarge = 7,
        RadiusTypeLULBagHeavy = 8,
        RadiusTypeLULAdultAndChild = 9,
    };
};

const EnumNameTable& GetEnumNameTable(ProfileEnums::ProfileType);
const EnumNameTable& GetEnumNameTable(ProfileEnums::SpeedType);
const EnumNameTable& GetEnumNameTable(ProfileEnums::RadiusType);
