#include "engine/elevators/ElevatorCarEnums.h"

#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"

namespace {
constexpr const char* kContext = "ctxElevatorDirection";
}

const EnumNameTable& GetElevatorDirectionNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.AddEntry(ElevatorCarEnums::DirectionUp, "DirectionUp", "Up");
        table.AddEntry(ElevatorCarEnums::DirectionDown, "DirectionDown", "Down");
        table.AddEntry(ElevatorCarEnums::DirectionNone, "DirectionNone", "None");
        table.SetContext(kContext);
        return table;
    }();
    return S_table;
}

std::string GetElevatorDirectionTag(int direction)
{
    switch (direction) {
    case ElevatorCarEnums::DirectionUp:
        return TranslateString(kContext, "(U)");
    case ElevatorCarEnums::DirectionDown:
        return TranslateString(kContext, "(D)");
    case ElevatorCarEnums::DirectionNone:
        return TranslateString(kContext, "(N)");
    default:
        return std::string();
    }
}

std::string GetElevatorDirectionLetter(int direction)
{
    switch (direction) {
    case ElevatorCarEnums::DirectionUp:
        return TranslateString(kContext, "U");
    case ElevatorCarEnums::DirectionDown:
        return TranslateString(kContext, "D");
    case ElevatorCarEnums::DirectionNone:
        return TranslateString(kContext, "N");
    default:
        return std::string();
    }
}
