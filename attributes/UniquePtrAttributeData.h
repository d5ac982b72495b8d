#pragma once

// Values that own one behaviour object of their own class hierarchy (an agent
// filter, a transition, a trigger, a scheme, ...). The object is owned
// exclusively: no two values ever share one, every copy is deep, and a null
// pointer is the empty value. A moved-from value is empty.
//
// Each concrete kind derives from one instance of this template, names its
// data type and clones itself; everything about ownership, emptiness,
// equality and taking over another value lives here.
//
// What T must offer: a deep copy of the same dynamic class (its Clone, or
// copy construction for classes without one, such as the rule schemes),
// equality (Equals, or operator==), and destruction through its own
// destructor.

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "attributes/AttributeData.h"

namespace unique_ptr_attribute_detail {

/// A deep copy of `object` of the same dynamic class: the object's own Clone
/// when it has one (returning an owning or a raw pointer), else copy
/// construction (the schemes, which have no Clone and no virtual destructor).
template <typename T>
std::unique_ptr<T> CopyObject(const T& object)
{
    if constexpr (requires { { object.Clone() } -> std::convertible_to<std::unique_ptr<T>>; }) {
        return std::unique_ptr<T>(object.Clone());
    } else if constexpr (requires { { object.Clone() } -> std::convertible_to<T*>; }) {
        return std::unique_ptr<T>(object.Clone());
    } else {
        return std::make_unique<T>(object);
    }
}

/// The owned class's own equality: Equals when it has one, else operator==.
template <typename T>
bool ObjectsEqual(const T& left, const T& right)
{
    if constexpr (requires { { left.Equals(right) } -> std::convertible_to<bool>; }) {
        return left.Equals(right);
    } else {
        return left == right;
    }
}

/// Appends one record per identifier that an owned object collected, its
/// index being the identifier's position in `collected`; earlier records stay.
inline void AppendCollectedReferences(const std::vector<qx::GlobalID>& collected,
                                      std::vector<AttributeObjectReference>& references)
{
    references.reserve(references.size() + collected.size());
    for (std::size_t i = 0; i < collected.size(); ++i) {
        references.push_back(AttributeObjectReference{collected[i], static_cast<int>(i)});
    }
}

}  // namespace unique_ptr_attribute_detail

template <typename T>
class UniquePtrAttributeData : public AttributeData {
public:
    using Object = T;

    ~UniquePtrAttributeData() override = default;

    /// Same data type, same template instance, and both empty or both holding
    /// equal objects. The data types are compared first, so values of
    /// different kinds are told apart without touching their objects.
    bool IsEqual(const AttributeData& other) const override
    {
        if (other.GetDataType() != GetDataType()) {
            return false;
        }
        const auto* same = dynamic_cast<const UniquePtrAttributeData<T>*>(&other);
        if (same == nullptr) {
            return false;
        }
        if (!same->object_) {
            return !object_;
        }
        if (!object_) {
            return false;
        }
        return unique_ptr_attribute_detail::ObjectsEqual(*object_, *same->object_);
    }

    /// An object is held; kinds that can check their object refine this.
    bool IsValid() const override { return object_ != nullptr; }
    /// No object is held; some kinds widen this (an object that means
    /// "nothing"), so IsEmpty and IsNotEmpty can both be true.
    bool IsEmpty() const override { return object_ == nullptr; }
    /// An object is held, whatever the kind's IsEmpty says of it.
    bool IsNotEmpty() const { return object_ != nullptr; }
    unsigned GetElementCount() const override { return object_ ? 1u : 0u; }

    /// Takes a copy of the source's object (or becomes empty); a source of
    /// another data type or template instance changes nothing. The copy is
    /// made before the old object goes, so copying from itself is safe.
    void Copy(const AttributeData& source) override
    {
        if (source.GetDataType() != GetDataType()) {
            return;
        }
        const auto* same = dynamic_cast<const UniquePtrAttributeData<T>*>(&source);
        if (same == nullptr) {
            return;
        }
        std::unique_ptr<T> copy = same->object_ ? unique_ptr_attribute_detail::CopyObject(*same->object_) : nullptr;
        object_ = std::move(copy);
    }

    bool IsSingleElement() const override { return true; }

    /// The owning pointer itself (null when empty); valid while the value lives.
    const std::unique_ptr<T>& GetObjectPtr() const { return object_; }
    T* GetObject() { return object_.get(); }
    const T* GetObject() const { return object_.get(); }
    /// Takes ownership of `object` (null empties the value).
    void SetObject(std::unique_ptr<T> object) { object_ = std::move(object); }
    /// Holds a deep copy of `object`, or nothing for null; the caller keeps
    /// its object.
    void SetObjectCopy(const T* object)
    {
        object_ = object != nullptr ? unique_ptr_attribute_detail::CopyObject(*object) : nullptr;
    }

protected:
    UniquePtrAttributeData() = default;
    explicit UniquePtrAttributeData(std::unique_ptr<T> object) : object_(std::move(object)) {}
    /// Deep copy, for the kinds' Clone.
    UniquePtrAttributeData(const UniquePtrAttributeData& other)
        : AttributeData(other),
          object_(other.object_ ? unique_ptr_attribute_detail::CopyObject(*other.object_) : nullptr)
    {
    }
    /// Takes the object over; `other` is empty afterwards.
    UniquePtrAttributeData(UniquePtrAttributeData&& other) noexcept
        : AttributeData(other), object_(std::move(other.object_))
    {
    }
    // Copies go through Clone or Copy, which keep the data type checks.
    UniquePtrAttributeData& operator=(const UniquePtrAttributeData&) = delete;
    /// Destroys the held object and takes `other`'s; `other` is empty afterwards.
    UniquePtrAttributeData& operator=(UniquePtrAttributeData&& other) noexcept
    {
        if (this != &other) {
            object_ = std::move(other.object_);
        }
        return *this;
    }

    std::unique_ptr<T> object_;
};
