#pragma once

#include "project/XmlProjectDataUpdater.h"

/// Holds the place of an update step whose rewrite this build lacks, so that
/// the chain's order and version tests are complete. Its Update throws
/// zr::Exception ("This update step is not available in this build.", which
/// the chain passes on as "Upgrading project data to 7.0.1 failed: ...")
/// before changing anything, which refuses the older file.
class PendingXmlProjectDataUpdater : public XmlProjectDataUpdater {
public:
    PendingXmlProjectDataUpdater(int major, int minor, int patch);
    ~PendingXmlProjectDataUpdater() override;

    void Update(xml::Document* document, IssueSet& issues) override;
};
