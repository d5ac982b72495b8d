#pragma once

#include <memory>
#include <utility>

#include "app/Msg.h"

class Body;
class SimObject;

/// Sent by the object database after the geometry of an object in it changed,
/// right after the ObjectChangeMsg that carries the same old geometry.
class ObjectGeometryChangeMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 8;

    ObjectGeometryChangeMsg() = default;
    ObjectGeometryChangeMsg(SimObject* object, std::shared_ptr<const Body> oldGeometry)
        : object(object), oldGeometry(std::move(oldGeometry)) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    SimObject* object = nullptr;
    /// A copy of the object's body taken before the change; keep the shared
    /// reference to hold on to it after the dispatch.
    std::shared_ptr<const Body> oldGeometry;
};
