#include "model/issues/SimObjectIssue.h"

#include "core/MessageFormat.h"
#include "model/issues/CompiledIssue.h"

SimObjectIssue::SimObjectIssue(int code, int level) : Issue(code, level) {}

SimObjectIssue::~SimObjectIssue() = default;

void SimObjectIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    FillSubject(objects, record);
    if (GetCode() == S_ReferencesDisabledNetwork) {
        record.summary = TranslateString("ctxAttributeIssue", "References disabled network");
        record.description = TranslateString(
            "ctxAttributeIssue", "All referenced networks have been disabled and so global network will be used");
    }
}

std::shared_ptr<SimObjectIssue> SimObjectIssue::MakeReferencesDisabledNetworkIssue(const qx::GlobalID& reference)
{
    auto issue = std::make_shared<SimObjectIssue>(S_ReferencesDisabledNetwork);
    issue->SetDataGlobalID("ReferenceGlobalID", reference);
    return issue;
}
