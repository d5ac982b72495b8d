#pragma once

// A project file: one XML document at a path, root group "Project" holding
// the group "Settings" (the settings' XML) and the group "Objects" with one
// group per object, named by the object's name (the object XML group of
// SimObject). The document's version stamps are
// checked before anything else is read.
//
// Least form: plain XML only. Compressed and locked files and the version
// updaters come with the project file storage.

#include <functional>
#include <memory>
#include <string>

#include "project/ProjectData.h"

class SimObject;

class QXProjectData : public ProjectData {
public:
    /// Makes a blank object for a stored kind identifier ("ObjectType") and
    /// sub-kind identifier ("ObjectSubType"); null for a kind it does not know.
    using ObjectCreator = std::function<std::unique_ptr<SimObject>(const std::string& kind, const std::string& subKind)>;

    /// A form for the file at the UTF-8 path. Reading needs `creator`; saving
    /// does not.
    explicit QXProjectData(std::string path, ObjectCreator creator = ObjectCreator());

    const std::string& GetPath() const { return path_; }

    /// Loads and checks the whole document and builds every object before the
    /// database is touched: a malformed document, one of a newer version, an
    /// unknown kind or an index or identifier given twice throws zr::Exception
    /// and leaves the database as it was.
    void Open(ObjectDB& db, Settings& settings, IssueSet& issues) override;
    /// Writes the document through the XML document's safe save (the old file
    /// stays whole until the new one is complete). An unnamed object cannot be
    /// stored and throws.
    void Save(const ObjectDB& db, const Settings& settings) override;

private:
    std::string path_;
    ObjectCreator creator_;
};
