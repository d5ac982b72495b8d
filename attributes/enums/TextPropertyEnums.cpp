#include "attributes/enums/TextPropertyEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(TextPropertyEnums::SizeMode)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "SizeModeFixed", "Fixed height");
        t.AddEntry(1, "SizeModeAuto", "Auto fit");
        t.SetContext("ctxTextBox");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(TextPropertyEnums::VerticalAlign)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "VerticalAlignTop", "Top");
        t.AddEntry(1, "VerticalAlignMiddle", "Middle");
        t.AddEntry(2, "VerticalAlignBottom", "Bottom");
        t.SetContext("ctxTextBox");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(TextPropertyEnums::HorizontalAlign)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "HorizontalAlignLeft", "Left");
        t.AddEntry(1, "HorizontalAlignCentre", "Center");
        t.AddEntry(2, "HorizontalAlignRight", "Right");
        t.SetContext("ctxTextBox");
        return t;
    }();
    return table;
}
