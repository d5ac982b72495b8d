#pragma once

// The two helpers every owned-object kind offers: a value-or-default
// accessor and an attribute setter through a temporary value.

#include <memory>
#include <typeinfo>

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"

/// The owning pointer of `data` when its class is exactly `Value` (null when
/// that value is empty); for any other value what `sharedDefault()` returns,
/// a reference to a function-local static, so that the shared default is
/// built only by the first call that needs it.
template <typename Value, typename SharedDefault>
const std::unique_ptr<typename Value::Object>& OwnedObjectOrDefault(const AttributeData& data,
                                                                    SharedDefault sharedDefault)
{
    if (typeid(data) == typeid(Value)) {
        return static_cast<const Value&>(data).GetObjectPtr();
    }
    return sharedDefault();
}

/// Hands `attribute` a temporary `Value` holding a copy of `object` (nothing
/// for null) and returns what Attribute::SetData answers; the caller keeps
/// its object.
template <typename Value>
bool SetOwnedObject(Attribute& attribute, const typename Value::Object* object)
{
    Value temporary;
    temporary.SetObjectCopy(object);
    return attribute.SetData(temporary);
}
