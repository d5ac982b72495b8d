#pragma once

class IssueSet;
class ObjectDB;
class Settings;

/// A stored form of a project: what a project opens from and saves to.
/// Project files (QXProjectData) and projects kept inside a results database
/// implement it.
///
///   Open = Prepare (load and check everything; may throw)
///        -> clear the database, reset the settings -> Read
///
/// Because every check happens in Prepare, a stored form that cannot be read
/// throws before the database or the settings have been touched. A project
/// calls Check before it closes what is open, so that a refused file leaves
/// the open project as it was.
class ProjectData {
public:
    virtual ~ProjectData() = default;

    /// Writes every object of the database and the settings. Throws
    /// zr::Exception when the form cannot be written.
    virtual void Save(const ObjectDB& db, const Settings& settings) = 0;
    /// Reads the stored form into a cleared database and reset settings.
    /// Problems with single objects or values go to `issues`.
    virtual void Read(ObjectDB& db, Settings& settings, IssueSet& issues) = 0;

    /// Loads and checks the whole stored form (Prepare) without touching any
    /// database or settings; throws zr::Exception when it cannot be read. The
    /// next Open reads what was prepared here instead of loading it again.
    void Check(IssueSet& issues);
    /// Prepare (unless Check just did), then empties the database
    /// (ObjectDB::Clear), resets every setting that is not kept on reset to
    /// its default, and Read. A zr::Exception from Prepare leaves the database
    /// and the settings as they were.
    void Open(ObjectDB& db, Settings& settings, IssueSet& issues);

protected:
    /// Loads and checks the whole stored form before anything is cleared;
    /// throws zr::Exception when it cannot be read. Nothing in the base.
    virtual void Prepare(IssueSet& issues);

private:
    bool checked_ = false;
};
