#pragma once

class Attribute;
class IssueSet;

/// Checks one attribute and records what is wrong with it in an issue set.
/// Object validation passes one that knows the project's objects.
class AttributeValidator {
public:
    virtual ~AttributeValidator() = default;
    /// True when the attribute passes; problems go into `issues`.
    virtual bool Validate(const Attribute& attribute, IssueSet& issues) = 0;
};
