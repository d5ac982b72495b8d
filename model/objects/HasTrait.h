#pragma once

#include "model/objects/ObjectTypeTraits.h"

/// Object predicate: the object is present and its kind's record holds trait
/// N (e.g. HasTrait<7>: a project object). Stateless; combinators call
/// S_IncludeObject directly.
template <int N>
class HasTrait {
public:
    static_assert(N >= 0 && N < ObjectTypeTraits::TraitCount, "trait numbers run from 0 to 12");

    static bool S_IncludeObject(const SimObject* object)
    {
        return object != nullptr &&
               GetObjectTypeTraits(GetObjectTypeId(object), GetObjectSubTypeId(object)).template Has<N>();
    }
    bool IncludeObject(const SimObject* object) const { return S_IncludeObject(object); }
};
