#pragma once

#include <string>

#include "project/XmlProjectData.h"

/// The project document as XML text in memory, as results databases stored
/// it uncompressed.
class StringXmlProjectData : public XmlProjectData {
public:
    /// Empty for saving; with the stored text for reading.
    explicit StringXmlProjectData(std::string text = std::string(), ObjectCreator creator = ObjectCreator());
    ~StringXmlProjectData() override;

    int GetStoredForm() const override { return 0; }
    /// The text last saved or handed in.
    const std::string& GetText() const { return text_; }

    void Save(const ObjectDB& db, const Settings& settings) override;

protected:
    bool LoadDocument(xml::Document& document, bool required) override;
    std::string GetSourceName() const override;

private:
    std::string text_;
};
