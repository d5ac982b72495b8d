#include "project/StringXmlProjectData.h"

#include <utility>

#include "core/xml/Document.h"

StringXmlProjectData::StringXmlProjectData(std::string text, ObjectCreator creator)
    : XmlProjectData(std::move(creator)), text_(std::move(text))
{
}

StringXmlProjectData::~StringXmlProjectData() = default;

void StringXmlProjectData::Save(const ObjectDB& db, const Settings& settings)
{
    xml::Document document;
    WriteProjectToXml(db, settings, document);
    std::string text;
    document.SaveToBuffer(text, true);
    text_ = std::move(text);
}

bool StringXmlProjectData::LoadDocument(xml::Document& document, bool required)
{
    return document.LoadFromBuffer(text_, required);
}

std::string StringXmlProjectData::GetSourceName() const { return "the stored project"; }
