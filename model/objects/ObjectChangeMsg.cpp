#include "model/objects/ObjectChangeMsg.h"

#include <utility>

#include "attributes/AttributeData.h"

ObjectChangeMsg::ObjectChangeMsg() = default;

ObjectChangeMsg::ObjectChangeMsg(SimObject* object) : object(object) {}

ObjectChangeMsg::~ObjectChangeMsg() = default;

ObjectChangeMsg::ObjectChangeMsg(ObjectChangeMsg&&) noexcept = default;

ObjectChangeMsg& ObjectChangeMsg::operator=(ObjectChangeMsg&&) noexcept = default;

ObjectChangeMsg ObjectChangeMsg::ForAttribute(SimObject* object, const Attribute* attribute,
                                              const AttributeData& previous)
{
    ObjectChangeMsg message(object);
    message.attribute = attribute;
    message.oldValue = previous.Clone();
    return message;
}

ObjectChangeMsg ObjectChangeMsg::ForGeometry(SimObject* object, std::shared_ptr<const Body> oldGeometry)
{
    ObjectChangeMsg message(object);
    message.oldGeometry = std::move(oldGeometry);
    return message;
}

ObjectChangeMsg ObjectChangeMsg::ForName(SimObject* object, const std::string& oldName)
{
    ObjectChangeMsg message(object);
    message.oldName = std::make_unique<std::string>(oldName);
    return message;
}
