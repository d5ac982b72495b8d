#pragma once

// Problems of a project object as a whole rather than of one attribute.
// Code 5003: a profile's network reference names only disabled networks, so
// its agents use every object ("ReferenceGlobalID": the reference). Texts
// are translated in "ctxAttributeIssue".

#include <memory>

#include "core/GlobalID.h"
#include "model/issues/Issue.h"

class SimObjectIssue : public Issue {
public:
    static constexpr int S_ReferencesDisabledNetwork = 5003;

    explicit SimObjectIssue(int code, int level = ERROR);
    ~SimObjectIssue() override;

    /// The subject as the title; codes the class does not list leave the
    /// rest of the record empty.
    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;

    /// 5003 (level ERROR; it does not fail the validation that raises it).
    static std::shared_ptr<SimObjectIssue> MakeReferencesDisabledNetworkIssue(const qx::GlobalID& reference);
};
