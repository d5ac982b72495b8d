#pragma once

#include <string>

#include "project/BytesXmlProjectData.h"

/// The locked form of the project document: the XML text with the locked
/// character exchange (LockedCharacterExchange.h), compressed as the zipped
/// form, then scrambled with the locked-form key (GetLockedFormKey, a setting
/// whose default is the built-in key). Locked bytes read back only with the
/// key that wrote them. Reading inflates under GetMaxProjectTextSize.
class LockedXmlProjectData : public BytesXmlProjectData {
public:
    /// Empty for saving; with the stored bytes for reading. The key is taken
    /// from the setting when the form is made.
    explicit LockedXmlProjectData(ByteList bytes = ByteList(), ObjectCreator creator = ObjectCreator());
    ~LockedXmlProjectData() override;

    int GetStoredForm() const override { return 2; }

protected:
    /// Empty, truncated, corrupt or oversized bytes, or bytes locked with
    /// another key, throw "The locked project could not be unlocked: ..."
    /// whatever `required` says.
    ByteList EncodeText(std::string text) const override;
    std::string DecodeBytes(const ByteList& bytes) const override;
    std::string DecodeFailureText() const override;
    std::string GetSourceName() const override;

private:
    std::string key_;
};
