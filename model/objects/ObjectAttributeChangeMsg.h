#pragma once

#include <memory>

#include "app/Msg.h"

class Attribute;
class AttributeData;
class SimObject;

/// Sent by the object database after an attribute of an object in it changed,
/// right after the ObjectChangeMsg that carries the same attribute.
///
/// Each object has a channel of its own: the type id is S_baseTypeId plus the
/// object's index (S_baseTypeId when no object is named). A subscriber that
/// follows one object registers under GetTypeIdFor(index); a plain
/// MsgDelegate<ObjectAttributeChangeMsg> listens under 12, i.e. to the object
/// with index 0 only. To follow every object, listen to ObjectChangeMsg.
class ObjectAttributeChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_baseTypeId = 12;

    static constexpr std::int32_t GetTypeIdFor(int objectIndex) { return S_baseTypeId + objectIndex; }

    ObjectAttributeChangeMsg();
    /// Keeps its own clone of `previous`; the type id is fixed from the
    /// object's index at construction.
    ObjectAttributeChangeMsg(SimObject* object, const Attribute* attribute, const AttributeData& previous);
    ~ObjectAttributeChangeMsg() override;

    std::int32_t GetTypeId() const override { return typeId; }

    SimObject* object = nullptr;
    const Attribute* attribute = nullptr;
    std::unique_ptr<AttributeData> oldValue;

private:
    std::int32_t typeId = S_baseTypeId;
};
