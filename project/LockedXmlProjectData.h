#pragma once

#include <optional>
#include <string>

#include "core/CompressedBuffer.h"
#include "project/XmlProjectData.h"

/// The locked form of the project document: the XML text with the locked
/// character exchange (LockedCharacterExchange.h), compressed as the zipped
/// form, then scrambled with the locked-form key (GetLockedFormKey, a setting
/// whose default is the built-in key). Locked bytes read back only with the
/// key that wrote them. Reading inflates under GetMaxProjectTextSize.
class LockedXmlProjectData : public XmlProjectData {
public:
    /// Empty for saving; with the stored bytes for reading. The key is taken
    /// from the setting when the form is made.
    explicit LockedXmlProjectData(ByteList bytes = ByteList(), ObjectCreator creator = ObjectCreator());
    ~LockedXmlProjectData() override;

    int GetStoredForm() const override { return 2; }
    /// The bytes last saved or handed in.
    const ByteList& GetBytes() const { return bytes_; }

    void Save(const ObjectDB& db, const Settings& settings) override;

protected:
    /// Empty, truncated, corrupt or oversized bytes, or bytes locked with
    /// another key, throw "The locked project could not be unlocked: ..."
    /// whatever `required` says.
    bool LoadDocument(xml::Document& document, bool required) override;
    std::string GetSourceName() const override;

private:
    ByteList bytes_;
    std::string key_;
    std::optional<std::string> text_;  // unlocked once per form
};
