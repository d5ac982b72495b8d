#pragma once

#include <memory>

#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "model/scene/WeightedGlobalIDVectorAttributeData.h"

class ObjectFilter;
class SimObject;

namespace CollectionAttr {

/// "AttrCollectionBaseMembers": the members of a collection with their
/// weights; no members and automatic weights ("WeightedNone") by default.
struct BaseMembers : AttrWithObjectFilter<AttributeImpl<BaseMembers, WeightedGlobalIDVectorAttributeData>> {
    BaseMembers() : AttrWithObjectFilter(WeightedGlobalIDVectorAttributeData()) {}
    explicit BaseMembers(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }

    /// The object-picking filter that validation checks the members with.
    /// Empty until the object-filter family is part of the library; the
    /// filter then wraps AcceptsObject.
    static const std::shared_ptr<ObjectFilter>& Filter();
    /// Whether the object may be a member: a project object (trait 7) that
    /// is not a group. Keeping groups out keeps membership one level deep,
    /// so expanding a collection can never loop.
    static bool AcceptsObject(const SimObject* object);
};

}  // namespace CollectionAttr
