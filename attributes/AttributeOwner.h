#pragma once

class Attribute;
class AttributeData;

/// What an attribute set needs of the object that owns it
/// (AttributeSet::BindOwner). The object model implements it.
class AttributeOwner {
public:
    virtual ~AttributeOwner() = default;
    /// Whether the attribute currently matters (validation skips it if not).
    virtual bool IsAttributeActive(const Attribute& attribute) const = 0;
    /// Asked before `candidate` is stored; false refuses the change.
    virtual bool AcceptAttributeChange(const Attribute& attribute, const AttributeData& candidate) = 0;
    /// Told after a change is stored, with the value it replaced.
    virtual void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) = 0;
};
