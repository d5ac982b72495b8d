#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "attributes/TextDocument.h"

/// A text document (registered data type "DataTypeTextDocument"); empty when
/// its text is. Stored as one text element; reading trims spaces at both ends,
/// setting through SetString keeps the text exactly.
class TextDocumentAttributeData : public SingleElementAttributeData<TextDocument> {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    TextDocumentAttributeData() = default;
    explicit TextDocumentAttributeData(const TextDocument& value);
    TextDocumentAttributeData(const TextDocumentAttributeData&) = default;
    ~TextDocumentAttributeData() override;

    int GetDataType() const override;
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// The other's document when it is a text document, else an empty one.
    void Copy(const AttributeData& source) override;

    /// False (unchanged) for a missing group, an empty tag or a missing child;
    /// otherwise the child element's text trimmed of spaces (empty for a child
    /// group) with the numeric fields reset, and true.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Replaces the child `tag` with a text element holding the text.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    const std::string& GetStringRef() const override;
    std::string GetString() const override;
    /// The text becomes `value` unchanged; the numeric fields are reset.
    void SetString(const std::string& value) override;

    const TextDocument& GetTextDocumentRef() const { return element_; }
    TextDocument GetTextDocument() const { return element_; }
    void SetTextDocument(const TextDocument& value) { element_ = value; }
};
