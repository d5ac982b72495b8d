#include "project/BytesXmlProjectData.h"

#include <utility>

#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/xml/Document.h"

BytesXmlProjectData::BytesXmlProjectData(ByteList bytes, ObjectCreator creator)
    : XmlProjectData(std::move(creator)), bytes_(std::move(bytes))
{
}

BytesXmlProjectData::~BytesXmlProjectData() = default;

void BytesXmlProjectData::Save(const ObjectDB& db, const Settings& settings)
{
    xml::Document document;
    WriteProjectToXml(db, settings, document);
    std::string text;
    document.SaveToBuffer(text, true);
    bytes_ = EncodeText(std::move(text));
    text_.reset();
}

bool BytesXmlProjectData::LoadDocument(xml::Document& document, bool required)
{
    if (!text_) {
        try {
            if (bytes_.empty())
                throw zr::Exception("there are no bytes");
            text_ = DecodeBytes(bytes_);
        } catch (const zr::Exception& error) {
            std::string text = DecodeFailureText();
            throw zr::Exception(FormatArg(text, error.what()));
        }
    }
    return document.LoadFromBuffer(*text_, required);
}
