#include "project/ZippedXmlProjectData.h"

#include <utility>

#include "core/MessageFormat.h"
#include "project/ProjectTextLimit.h"

ZippedXmlProjectData::ZippedXmlProjectData(ByteList bytes, ObjectCreator creator)
    : BytesXmlProjectData(std::move(bytes), std::move(creator))
{
}

ZippedXmlProjectData::~ZippedXmlProjectData() = default;

ByteList ZippedXmlProjectData::EncodeText(std::string text) const { return DeflateText(text); }

std::string ZippedXmlProjectData::DecodeBytes(const ByteList& bytes) const
{
    return InflateToText(bytes, GetMaxProjectTextSize());
}

std::string ZippedXmlProjectData::DecodeFailureText() const
{
    return TranslateString("ctxProjectIssue", "The stored project could not be decompressed: %1");
}

std::string ZippedXmlProjectData::GetSourceName() const { return "the stored project"; }
