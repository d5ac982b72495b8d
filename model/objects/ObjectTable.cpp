#include "model/objects/ObjectTable.h"

#include <ostream>

#include "app/Log.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"

void ObjectTable::WriteAddClashWarning(int kind, const std::string& newName, int newIndex,
                                       const std::string& existingName, int existingIndex)
{
    const std::string text =
        FormatArgs("Internal DB: Attempt to add new %1 using existing ID: new=(%2,%3), existing=(%4,%5).",
                   {IntToString(kind), newName, IntToString(newIndex), existingName, IntToString(existingIndex)});
    zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
}

void ObjectTable::WriteMissingObjectWarning(const std::string& name, int index)
{
    const std::string text =
        FormatArgs("Internal DB: Attempt to remove unknown object %1 with ID %2", {name, IntToString(index)});
    zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
}
