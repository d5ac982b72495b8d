#pragma once

// Choices of the text boxes that billboards show. Each enumeration's table is
// reached through GetEnumNameTable (found by argument-dependent lookup from
// EnumAttributeData<E>); identifiers are what project files store.

class EnumNameTable;

struct TextPropertyEnums {
    /// Context "ctxTextBox"; no default.
    enum SizeMode {
        SizeModeFixed = 0,
        SizeModeAuto = 1,
    };

    /// Context "ctxTextBox"; no default.
    enum VerticalAlign {
        VerticalAlignTop = 0,
        VerticalAlignMiddle = 1,
        VerticalAlignBottom = 2,
    };

    /// Context "ctxTextBox"; no default. The stored identifier of the middle
    /// choice spells "Centre" while its label says "Center".
    enum HorizontalAlign {
        HorizontalAlignLeft = 0,
        HorizontalAlignCentre = 1,
        HorizontalAlignRight = 2,
    };
};

const EnumNameTable& GetEnumNameTable(TextPropertyEnums::SizeMode);
const EnumNameTable& GetEnumNameTable(TextPropertyEnums::VerticalAlign);
const EnumNameTable& GetEnumNameTable(TextPropertyEnums::HorizontalAlign);
