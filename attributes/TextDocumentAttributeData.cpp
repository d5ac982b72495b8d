#include "attributes/TextDocumentAttributeData.h"

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/ElementTextForms.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

// Registered while the library loads, so that the registered kinds receive
// their numbers before any value exists.
[[maybe_unused]] const int S_registeredDataType = TextDocumentAttributeData::S_DataType();

}  // namespace

int TextDocumentAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType("DataTypeTextDocument", "Text Document"));
    return number;
}

TextDocumentAttributeData::TextDocumentAttributeData(const TextDocument& value)
    : SingleElementAttributeData<TextDocument>(value)
{
}

TextDocumentAttributeData::~TextDocumentAttributeData() = default;

int TextDocumentAttributeData::GetDataType() const { return S_DataType(); }
bool TextDocumentAttributeData::IsEmpty() const { return element_.text.empty(); }

std::unique_ptr<AttributeData> TextDocumentAttributeData::Clone() const
{
    return std::make_unique<TextDocumentAttributeData>(*this);
}

void TextDocumentAttributeData::Copy(const AttributeData& source)
{
    const auto* same = dynamic_cast<const TextDocumentAttributeData*>(&source);
    SetTextDocument(same != nullptr ? same->GetTextDocumentRef() : TextDocument());
}

bool TextDocumentAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty() || !group->HasNode(tag)) {
        return false;
    }
    const std::string* text = attributes_detail::ChildValueText(*group, tag);
    element_ = TextDocument{text != nullptr ? TrimSpaces(*text) : std::string(), {}, {}, 0};
    return true;
}

bool TextDocumentAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    attributes_detail::AddElementTo(*group,
                                    xml::Element::FromValueText(tag, element_.text, xml::Element::S_KindText));
    return true;
}

const std::string& TextDocumentAttributeData::GetStringRef() const { return element_.text; }
std::string TextDocumentAttributeData::GetString() const { return element_.text; }
void TextDocumentAttributeData::SetString(const std::string& value) { element_ = TextDocument{value, {}, {}, 0}; }
