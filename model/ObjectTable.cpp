#include "model/ObjectTable.h"

#include <ostream>

#include "app/Log.h"
#include "core/MessageFormat.h"

void ObjectTable::WriteAddClashWarning(int kind, const std::string& newName, int newIndex,
                                       const std::string& existingName, int existingIndex)
{
    std::string text = "Internal DB: Attempt to add new %1 using existing ID: new=(%2,%3), existing=(%4,%5).";
    FormatArgInt(text, kind);
    FormatArg(text, newName);
    FormatArgInt(text, newIndex);
    FormatArg(text, existingName);
    FormatArgInt(text, existingIndex);
    zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
}

void ObjectTable::WriteMissingObjectWarning(const std::string& name, int index)
{
    std::string text = "Internal DB: Attempt to remove unknown object %1 with ID %2";
    FormatArg(text, name);
    FormatArgInt(text, index);
    zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
}
