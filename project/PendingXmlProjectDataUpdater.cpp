#include "project/PendingXmlProjectDataUpdater.h"

#include "app/VersionText.h"
#include "core/Exception.h"

PendingXmlProjectDataUpdater::PendingXmlProjectDataUpdater(int major, int minor, int patch)
    : XmlProjectDataUpdater(major, minor, patch)
{
}

PendingXmlProjectDataUpdater::~PendingXmlProjectDataUpdater() = default;

void PendingXmlProjectDataUpdater::Update(xml::Document* /*document*/, IssueSet& /*issues*/)
{
    throw zr::Exception("Upgrading project data to " + FormatPackedVersion(version) +
                        " is not available in this build.");
}
