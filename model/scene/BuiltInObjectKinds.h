#pragma once

#include <vector>

#include "model/scene/ObjectCreationContext.h"

class SimObject;

/// One object kind the factory can make.
struct ObjectKind {
    /// Makes a new empty object: nil id, index -1, no name; owned by the caller.
    using CreateFunction = SimObject* (*)();
    /// The kind's own creation-context rule (references taken from chosen
    /// objects); null for kinds without one.
    using ContextRule = bool (*)(SimObject* object, const ObjectCreationContext& context);

    /// Kinds without sub-kinds ignore the sub-kind.
    static constexpr int S_anySubType = -2;

    int typeId = -1;
    int subTypeId = S_anySubType;
    CreateFunction create = nullptr;
    ContextRule contextRule = nullptr;
};

/// Every kind the factory can make, in one list, so that no kind is lost
/// however the library is linked (a kind registering itself from a static
/// initialiser would be dropped with its object file from a static archive).
/// Kinds of later subsystems are added here as their classes land.
const std::vector<ObjectKind>& BuiltInObjectKinds();

/// Whether (type, sub-kind) names a kind that project files hold but whose
/// class a later part of the library brings; the factory refuses those
/// loudly instead of treating them as unknown. Kinds without sub-kinds are
/// asked with any sub-kind.
bool IsPlannedObjectKind(int typeId, int subTypeId);
