#pragma once

#include <string>

#include "project/BytesXmlProjectData.h"

/// The project document's XML text as one zlib stream (level 9, so the bytes
/// begin 0x78 0xDA) with nothing before or after it: the form results
/// databases store projects in. Reading inflates under GetMaxProjectTextSize.
class ZippedXmlProjectData : public BytesXmlProjectData {
public:
    /// Empty for saving; with the stored bytes for reading.
    explicit ZippedXmlProjectData(ByteList bytes = ByteList(), ObjectCreator creator = ObjectCreator());
    ~ZippedXmlProjectData() override;

    int GetStoredForm() const override { return 1; }

protected:
    /// Empty, truncated, corrupt or oversized bytes throw "The stored project
    /// could not be decompressed: ..." whatever `required` says.
    ByteList EncodeText(std::string text) const override;
    std::string DecodeBytes(const ByteList& bytes) const override;
    std::string DecodeFailureText() const override;
    std::string GetSourceName() const override;
};
