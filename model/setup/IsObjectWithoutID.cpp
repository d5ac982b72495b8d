#include "model/setup/IsObjectWithoutID.h"

#include <utility>

#include "model/objects/SimObject.h"

IsObjectWithoutID::IsObjectWithoutID(std::unordered_set<int> indexes) : indexes_(std::move(indexes)) {}

bool IsObjectWithoutID::IncludeObject(const SimObject* object) const
{
    return object != nullptr && indexes_.count(object->GetIndex()) == 0;
}
