#pragma once

#include <memory>
#include <string>

#include "app/Msg.h"

class Attribute;
class AttributeData;
class Body;
class SimObject;

/// The general change message of the object database: every name, geometry
/// or attribute change of an object is announced by one of these first, with
/// the same information in the field of that aspect, then by its specific
/// message. Subscribers that only need "this object changed" listen to this
/// type alone. Fields that do not apply stay null or empty.
class ObjectChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 6;

    ObjectChangeMsg();
    explicit ObjectChangeMsg(SimObject* object);
    ~ObjectChangeMsg() override;
    ObjectChangeMsg(ObjectChangeMsg&&) noexcept;
    ObjectChangeMsg& operator=(ObjectChangeMsg&&) noexcept;

    std::int32_t GetTypeId() const override { return S_typeId; }

    /// An attribute change: the message keeps its own clone of `previous`.
    static ObjectChangeMsg ForAttribute(SimObject* object, const Attribute* attribute,
                                        const AttributeData& previous);
    /// A geometry change: shares the caller's copy of the body.
    static ObjectChangeMsg ForGeometry(SimObject* object, std::shared_ptr<const Body> oldGeometry);
    /// A rename: the message keeps its own copy of the old name.
    static ObjectChangeMsg ForName(SimObject* object, const std::string& oldName);

    SimObject* object = nullptr;
    const Attribute* attribute = nullptr;
    std::unique_ptr<AttributeData> oldValue;
    std::shared_ptr<const Body> oldGeometry;
    std::unique_ptr<std::string> oldName;
};
