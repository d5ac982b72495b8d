#pragma once

#include <optional>
#include <string>

#include "core/CompressedBuffer.h"
#include "project/XmlProjectData.h"

/// A stored form that keeps the project document's XML text as bytes (the
/// zipped and the locked forms). It holds the bytes, turns the text into bytes
/// on saving and back on the first read; each form says how (EncodeText,
/// DecodeBytes) and what a failed read is called.
class BytesXmlProjectData : public XmlProjectData {
public:
    ~BytesXmlProjectData() override;

    /// The bytes last saved or handed in.
    const ByteList& GetBytes() const { return bytes_; }

    void Save(const ObjectDB& db, const Settings& settings) override;

protected:
    BytesXmlProjectData(ByteList bytes, ObjectCreator creator);

    /// Empty bytes, or bytes DecodeBytes refuses, throw DecodeFailureText with
    /// the reason whatever `required` says.
    bool LoadDocument(xml::Document& document, bool required) override;

    virtual ByteList EncodeText(std::string text) const = 0;
    /// Throws zr::Exception with the reason when the bytes do not read back.
    virtual std::string DecodeBytes(const ByteList& bytes) const = 0;
    /// The translated message, with %1 for the reason.
    virtual std::string DecodeFailureText() const = 0;

private:
    ByteList bytes_;
    std::optional<std::string> text_;  // decoded once per form
};
