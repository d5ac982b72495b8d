#pragma once

class IssueSet;
class ObjectDB;
class Settings;

/// A stored form of a project: the interface the project opens from and saves
/// to. Project files (QXProjectData) and projects kept inside a results
/// database implement it.
class ProjectData {
public:
    virtual ~ProjectData() = default;

    /// Reads the stored form into the database and the settings: clears the
    /// database, then adds every stored object. Problems with single objects or
    /// values go to `issues`. An unreadable form, or one written by a newer
    /// version, throws zr::Exception before anything is cleared or added.
    virtual void Open(ObjectDB& db, Settings& settings, IssueSet& issues) = 0;
    /// Writes every object of the database and the settings. Throws
    /// zr::Exception when the form cannot be written.
    virtual void Save(const ObjectDB& db, const Settings& settings) = 0;
};
