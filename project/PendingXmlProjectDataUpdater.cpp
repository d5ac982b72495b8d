#include "project/PendingXmlProjectDataUpdater.h"

#include "core/Exception.h"

PendingXmlProjectDataUpdater::PendingXmlProjectDataUpdater(int major, int minor, int patch)
    : XmlProjectDataUpdater(major, minor, patch)
{
}

PendingXmlProjectDataUpdater::~PendingXmlProjectDataUpdater() = default;

void PendingXmlProjectDataUpdater::Update(xml::Document* /*document*/, IssueSet& /*issues*/)
{
    // The chain names the step when it passes this on.
    throw zr::Exception("This update step is not available in this build.");
}
