#include "project/StoredProjectForm.h"

#include <string>
#include <utility>

#include "project/LockedXmlProjectData.h"
#include "project/StringXmlProjectData.h"
#include "project/ZippedXmlProjectData.h"

namespace {

bool LooksLikeXmlText(const ByteList& bytes)
{
    std::size_t at = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        at = 3;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    return at < bytes.size() && bytes[at] == '<';
}

}  // namespace

std::unique_ptr<XmlProjectData> MakeStoredProjectData(ByteList bytes, XmlProjectData::ObjectCreator creator)
{
    if (IsZlibStream(bytes))
        return std::make_unique<ZippedXmlProjectData>(std::move(bytes), std::move(creator));
    if (LooksLikeXmlText(bytes))
        return std::make_unique<StringXmlProjectData>(std::string(bytes.begin(), bytes.end()), std::move(creator));
    return std::make_unique<LockedXmlProjectData>(std::move(bytes), std::move(creator));
}
