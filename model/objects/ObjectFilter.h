#pragma once

class SimObject;

/// A shared, immutable acceptance test of project objects: which objects an
/// attribute may name, which objects belong to a network, and the like.
/// Filters are built once and then only read, so one filter may be tested
/// from several threads at a time.
class ObjectFilter {
public:
    virtual ~ObjectFilter() = default;

    /// Whether the object passes; `object` may be null.
    virtual bool IncludeObject(const SimObject* object) const = 0;

protected:
    ObjectFilter() = default;
    ObjectFilter(const ObjectFilter&) = default;
    ObjectFilter& operator=(const ObjectFilter&) = default;
};
