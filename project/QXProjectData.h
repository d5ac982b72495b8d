#pragma once

// A project file: one XML document at a path, root group "Project" holding
// the group "Settings" (the settings' XML) and the group "Objects" with one
// group per object (the object XML group of SimObject). An object's group is
// named by the object's name; a name that cannot be an XML element name
// (blanks, "&", a leading digit, ...) gets a stand-in group name, and the
// reader takes the name from the group's "Name" element.
//
// The document's version stamps are checked before anything else is read.
//
// Least form: plain XML only. Compressed and locked files and the version
// updaters come with the project file storage.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/ProjectData.h"

class SimObject;

namespace xml {
class Document;
}

class QXProjectData : public ProjectData {
public:
    /// Makes a blank object for a stored kind identifier ("ObjectType") and
    /// sub-kind identifier ("ObjectSubType"); null for a kind it does not know.
    using ObjectCreator = std::function<std::unique_ptr<SimObject>(const std::string& kind, const std::string& subKind)>;

    /// A form for the file at the UTF-8 path. Without `creator`, objects are
    /// made by the object factory (CreateSimObjectFromTypeNames).
    explicit QXProjectData(std::string path, ObjectCreator creator = ObjectCreator());
    ~QXProjectData() override;

    const std::string& GetPath() const { return path_; }
    /// The newer of the document's format and content versions (packed major
    /// << 24 | minor << 16 | patch << 8 | build), known once it was loaded; 0
    /// before.
    std::uint32_t GetFileVersion() const { return fileVersion_; }

    /// Writes the document through the XML document's safe save (the old file
    /// stays whole until the new one is complete). An unnamed object cannot be
    /// stored and throws before anything is written.
    void Save(const ObjectDB& db, const Settings& settings) override;
    /// Reads the settings (problems of single values go to `issues`, under the
    /// context "Settings") and adds every prepared object in index order.
    /// Prepares first when Open did not.
    void Read(ObjectDB& db, Settings& settings, IssueSet& issues) override;

protected:
    /// Loads and checks the whole document and builds every object aside: a
    /// malformed document, one of a newer version (issue 2002), an unknown
    /// kind, an object that cannot be read, or an index or identifier missing
    /// or given twice throws zr::Exception (naming the object where one is at
    /// fault).
    void Prepare(IssueSet& issues) override;

private:
    void Discard();

    std::string path_;
    ObjectCreator creator_;
    std::uint32_t fileVersion_ = 0;
    // Held from Prepare to Read.
    std::unique_ptr<xml::Document> document_;
    std::vector<std::unique_ptr<SimObject>> objects_;
};
