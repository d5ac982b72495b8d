#include "model/objects/ObjectDisplayColor.h"

#include "attributes/Attribute.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectAttr.h"

Color GetObjectDisplayColor(const SimObject& object)
{
    const Attribute* color = object.FindAttribute(SimObjectAttr::ObjectColor::TypeId());
    if (!color)
        return SimObjectAttr::ObjectColor::Default().GetColor();
    return color->GetDefaultData().GetColor();
}
