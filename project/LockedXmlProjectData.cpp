#include "project/LockedXmlProjectData.h"

#include <utility>

#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/xml/Document.h"
#include "project/LockedCharacterExchange.h"
#include "project/ProjectTextLimit.h"

LockedXmlProjectData::LockedXmlProjectData(ByteList bytes, ObjectCreator creator)
    : XmlProjectData(std::move(creator)), bytes_(std::move(bytes)), key_(GetLockedFormKey())
{
}

LockedXmlProjectData::~LockedXmlProjectData() = default;

void LockedXmlProjectData::Save(const ObjectDB& db, const Settings& settings)
{
    xml::Document document;
    WriteProjectToXml(db, settings, document);
    std::string text;
    document.SaveToBuffer(text, true);
    bytes_ = ScrambleBytes(DeflateText(ExchangeLockedCharacters(std::move(text))), key_);
    text_.reset();
}

bool LockedXmlProjectData::LoadDocument(xml::Document& document, bool required)
{
    if (!text_) {
        try {
            if (bytes_.empty())
                throw zr::Exception("there are no bytes");
            const ByteList compressed = UnscrambleBytes(bytes_, key_);
            text_ = ExchangeLockedCharacters(InflateToText(compressed, GetMaxProjectTextSize()));
        } catch (const zr::Exception& error) {
            std::string text = TranslateString("ctxProjectIssue", "The locked project could not be unlocked: %1");
            throw zr::Exception(FormatArg(text, error.what()));
        }
    }
    return document.LoadFromBuffer(*text_, required);
}

std::string LockedXmlProjectData::GetSourceName() const { return "the locked project"; }
