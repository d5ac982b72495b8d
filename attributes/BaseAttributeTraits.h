#pragma once

#include <memory>
#include <string>

class ObjectFilter;

/// Static facts of an attribute class, answerable without an attribute
/// object. This base answers "no declaration": id -1, empty texts, no filter.
/// Each attribute class has one traits object, a function-local static.
class BaseAttributeTraits {
public:
    BaseAttributeTraits() = default;
    BaseAttributeTraits(const BaseAttributeTraits&) = delete;
    BaseAttributeTraits& operator=(const BaseAttributeTraits&) = delete;
    virtual ~BaseAttributeTraits();

    virtual int GetTypeId() const;
    virtual const std::string& GetKey() const;
    virtual const std::string& GetContext() const;
    virtual const std::string& GetName() const;
    virtual const void* GetSpare() const;
    /// Whether an object-picking filter of this kind exists (only kind 1 is used).
    virtual bool HasFilter(int kind) const;
    /// The filter of that kind, or null; valid until the library unloads.
    virtual const std::shared_ptr<ObjectFilter>* GetFilter(int kind) const;
};
