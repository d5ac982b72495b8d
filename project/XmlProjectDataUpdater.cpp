#include "project/XmlProjectDataUpdater.h"

#include "core/VersionText.h"
#include "core/xml/Document.h"
#include "core/VersionPacking.h"

namespace {

std::uint32_t PackParts(int major, int minor, int patch)
{
    return ((static_cast<std::uint32_t>(major) & 0xFFu) << 24) | ((static_cast<std::uint32_t>(minor) & 0xFFu) << 16) |
           ((static_cast<std::uint32_t>(patch) & 0xFFu) << 8);
}

}  // namespace

XmlProjectDataUpdater::XmlProjectDataUpdater(std::uint32_t packedVersion) : ProjectDataUpdater(packedVersion) {}

XmlProjectDataUpdater::XmlProjectDataUpdater(int major, int minor, int patch)
    : ProjectDataUpdater(PackParts(major, minor, patch))
{
}

XmlProjectDataUpdater::~XmlProjectDataUpdater() = default;

void XmlProjectDataUpdater::Update(xml::Document* document, IssueSet& /*issues*/)
{
    if (document)
        document->SetContentVersion(FormatPackedVersion(version));
}

bool XmlProjectDataUpdater::AppliesTo(const xml::Document* document) const
{
    return document && PackVersionText(document->GetContentVersion()) < version;
}
