#include "project/ProjectData.h"

#include "model/ObjectDB.h"
#include "model/Settings.h"

void ProjectData::Open(ObjectDB& db, Settings& settings, IssueSet& issues)
{
    Prepare(issues);
    db.Clear();
    // Resets every setting without the keep-on-reset flag; copies nothing.
    settings.CopyFrom(nullptr);
    Read(db, settings, issues);
}

void ProjectData::Prepare(IssueSet& /*issues*/) {}
