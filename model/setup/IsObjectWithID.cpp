#include "model/setup/IsObjectWithID.h"

#include <utility>

#include "model/objects/SimObject.h"

IsObjectWithID::IsObjectWithID(std::unordered_set<int> indexes) : indexes_(std::move(indexes)) {}

bool IsObjectWithID::IncludeObject(const SimObject* object) const
{
    return object != nullptr && Contains(object->GetIndex());
}
