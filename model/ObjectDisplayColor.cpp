#include "model/ObjectDisplayColor.h"

#include "attributes/Attribute.h"
#include "model/SimObject.h"
#include "model/SimObjectAttr.h"

Color GetObjectDisplayColor(const SimObject& object)
{
    const Attribute* color = object.FindAttribute(SimObjectAttr::ObjectColor::TypeId());
    if (!color)
        return SimObjectAttr::ObjectColor::Default().GetColor();
    return color->GetDefaultData().GetColor();
}
