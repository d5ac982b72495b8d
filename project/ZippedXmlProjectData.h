#pragma once

#include <optional>
#include <string>

#include "core/CompressedBuffer.h"
#include "project/XmlProjectData.h"

/// The project document's XML text as one zlib stream (level 9, so the bytes
/// begin 0x78 0xDA) with nothing before or after it: the form results
/// databases store projects in. Reading inflates under GetMaxProjectTextSize.
class ZippedXmlProjectData : public XmlProjectData {
public:
    /// Empty for saving; with the stored bytes for reading.
    explicit ZippedXmlProjectData(ByteList bytes = ByteList(), ObjectCreator creator = ObjectCreator());
    ~ZippedXmlProjectData() override;

    int GetStoredForm() const override { return 1; }
    /// The bytes last saved or handed in.
    const ByteList& GetBytes() const { return bytes_; }

    void Save(const ObjectDB& db, const Settings& settings) override;

protected:
    /// Empty, truncated, corrupt or oversized bytes throw "The stored project
    /// could not be decompressed: ..." whatever `required` says.
    bool LoadDocument(xml::Document& document, bool required) override;
    std::string GetSourceName() const override;

private:
    ByteList bytes_;
    std::optional<std::string> text_;  // inflated once per form
};
