#pragma once

// A project file: the project document (XmlProjectData) as plain UTF-8 XML
// text at a path. Files on disk are always this form; the compressed and
// locked forms live inside results databases.

#include <string>

#include "project/XmlProjectData.h"

class QXProjectData : public XmlProjectData {
public:
    /// A form for the file at the UTF-8 path. Without `creator`, objects are
    /// made by the object factory (CreateSimObjectFromTypeNames); saving
    /// does not.
    explicit QXProjectData(std::string path, ObjectCreator creator = ObjectCreator());
    ~QXProjectData() override;

    int GetStoredForm() const override { return 3; }
    const std::string& GetPath() const { return path_; }

    /// Writes the document through the XML document's safe save (the old file
    /// stays whole until the new one is complete). An unnamed object cannot be
    /// stored and throws before anything is written.
    void Save(const ObjectDB& db, const Settings& settings) override;

protected:
    /// "Unable to open project file: %1" when the path names no regular file.
    bool LoadDocument(xml::Document& document, bool required) override;
    /// Logs "Opening project %1 (%2)".
    void OnDocumentLoaded(const xml::Document& document) override;
    std::string GetSourceName() const override { return path_; }

private:
    std::string path_;
};
