#include "model/objects/ObjectAttributeChangeMsg.h"

#include "attributes/AttributeData.h"
#include "model/objects/SimObject.h"

ObjectAttributeChangeMsg::ObjectAttributeChangeMsg() = default;

ObjectAttributeChangeMsg::ObjectAttributeChangeMsg(SimObject* object, const Attribute* attribute,
                                                   const AttributeData& previous)
    : object(object),
      attribute(attribute),
      oldValue(previous.Clone()),
      typeId(object ? GetTypeIdFor(object->GetIndex()) : S_baseTypeId)
{
}

ObjectAttributeChangeMsg::~ObjectAttributeChangeMsg() = default;
