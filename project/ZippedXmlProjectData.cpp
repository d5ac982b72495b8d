#include "project/ZippedXmlProjectData.h"

#include <utility>

#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/xml/Document.h"
#include "project/ProjectTextLimit.h"

ZippedXmlProjectData::ZippedXmlProjectData(ByteList bytes, ObjectCreator creator)
    : XmlProjectData(std::move(creator)), bytes_(std::move(bytes))
{
}

ZippedXmlProjectData::~ZippedXmlProjectData() = default;

void ZippedXmlProjectData::Save(const ObjectDB& db, const Settings& settings)
{
    xml::Document document;
    WriteProjectToXml(db, settings, document);
    std::string text;
    document.SaveToBuffer(text, true);
    bytes_ = DeflateText(text);
    text_.reset();
}

bool ZippedXmlProjectData::LoadDocument(xml::Document& document, bool required)
{
    if (!text_) {
        try {
            if (bytes_.empty())
                throw zr::Exception("there are no bytes");
            text_ = InflateToText(bytes_, GetMaxProjectTextSize());
        } catch (const zr::Exception& error) {
            std::string text = TranslateString("ctxProjectIssue", "The stored project could not be decompressed: %1");
            throw zr::Exception(FormatArg(text, error.what()));
        }
    }
    return document.LoadFromBuffer(*text_, required);
}

std::string ZippedXmlProjectData::GetSourceName() const { return "the stored project"; }
