#include "project/ProjectData.h"

#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"

void ProjectData::Check(IssueSet& issues)
{
    checked_ = false;
    Prepare(issues);
    checked_ = true;
}

void ProjectData::Open(ObjectDB& db, Settings& settings, IssueSet& issues)
{
    // A checked form is read once; a second Open loads the file afresh.
    const bool checked = checked_;
    checked_ = false;
    if (!checked)
        Prepare(issues);
    db.Clear();
    // Resets every setting without the keep-on-reset flag; copies nothing.
    settings.CopyFrom(nullptr);
    Read(db, settings, issues);
}

void ProjectData::Prepare(IssueSet& /*issues*/) {}
