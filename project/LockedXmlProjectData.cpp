#include "project/LockedXmlProjectData.h"

#include <utility>

#include "core/MessageFormat.h"
#include "project/LockedCharacterExchange.h"
#include "project/ProjectTextLimit.h"

LockedXmlProjectData::LockedXmlProjectData(ByteList bytes, ObjectCreator creator)
    : BytesXmlProjectData(std::move(bytes), std::move(creator)), key_(GetLockedFormKey())
{
}

LockedXmlProjectData::~LockedXmlProjectData() = default;

ByteList LockedXmlProjectData::EncodeText(std::string text) const
{
    return ScrambleBytes(DeflateText(ExchangeLockedCharacters(std::move(text))), key_);
}

std::string LockedXmlProjectData::DecodeBytes(const ByteList& bytes) const
{
    const ByteList compressed = UnscrambleBytes(bytes, key_);
    return ExchangeLockedCharacters(InflateToText(compressed, GetMaxProjectTextSize()));
}

std::string LockedXmlProjectData::DecodeFailureText() const
{
    return TranslateString("ctxProjectIssue", "The locked project could not be unlocked: %1");
}

std::string LockedXmlProjectData::GetSourceName() const { return "the locked project"; }
