#pragma once

// The project as an XML document, common to every stored form (a project file,
// XML text, compressed bytes, locked bytes):
//
//   root group "Project" (a root of any name is read, as older files used
//   "DataRoot"), with the stamps FormatVersion, ContentVersion (the layout,
//   kProjectContentVersion) and RuntimeVersion (the library that wrote it)
//     "Settings"  the settings' XML
//     "Objects"   one group per object (the object XML group of SimObject),
//                 named by the object's name; a name that cannot be an XML
//                 element name gets a stand-in group name, and the reader
//                 takes the name from the group's "Name" element.
//
// Everything that can refuse a stored form happens in Prepare, before the open
// project is touched:
//
//   LoadDocument (form: read, inflate, unlock, parse)
//     -> version checks (newer: issue 2002 and refused; 6.x: issue 2001)
//     -> updater chain on a copy when the ContentVersion is older
//     -> every object built aside (unknown kind, unreadable object, missing
//        or repeated index or identifier: refused, naming the object)
//   Read then only moves the prepared settings and objects in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/ProjectData.h"
#include "project/XmlProjectDataUpdater.h"

class SimObject;

namespace xml {
class Document;
}

class XmlProjectData : public ProjectData {
public:
    /// Makes a blank object for a stored kind identifier ("ObjectType") and
    /// sub-kind identifier ("ObjectSubType"); null for a kind it does not know.
    using ObjectCreator = std::function<std::unique_ptr<SimObject>(const std::string& kind, const std::string& subKind)>;
    using UpdaterChain = std::vector<std::unique_ptr<XmlProjectDataUpdater>>;

    ~XmlProjectData() override;

    /// Which stored form: 0 text, 1 compressed, 2 locked, 3 project file.
    virtual int GetStoredForm() const = 0;

    /// Every update step of the stored layout, in ascending version order.
    /// The steps' rewrites are not part of this build: each stands in with an
    /// Update that throws (PendingXmlProjectDataUpdater), so an older file is
    /// refused with a clear message instead of being misread.
    static UpdaterChain BuildUpdaterChain();
    /// Replaces the chain (sorted here by ascending version). An empty chain
    /// reads every document as it is.
    void SetUpdaterChain(UpdaterChain chain);
    const UpdaterChain& GetUpdaterChain() const { return updaters_; }

    /// True when the chain's last step applies to the document.
    bool NeedsUpdate(const xml::Document* document) const;
    /// Refuses a document newer than the library ("Project is of a newer
    /// version %1"), then runs every step that applies to the document as it
    /// stands, in chain order, on the document itself. A step that fails is
    /// named in the exception: "Upgrading project data to %1 failed: ...".
    void UpdateDocument(xml::Document* document, IssueSet& issues) const;

    /// The ContentVersion of the document last prepared (packed), or
    /// kProjectContentVersion before.
    std::uint32_t GetContentVersion() const { return contentVersion_; }
    /// The newer of the last prepared document's format and content versions;
    /// 0 before.
    std::uint32_t GetFileVersion() const { return fileVersion_; }

    /// Reads the prepared settings (problems of single values go to `issues`,
    /// under the context "Settings") and adds every prepared object in index
    /// order. An object whose name another object of the file took is added
    /// under a new name and reported (issue 2015). Prepares first when Open
    /// did not.
    void Read(ObjectDB& db, Settings& settings, IssueSet& issues) override;

protected:
    /// Without `creator`, objects are made by the object factory.
    explicit XmlProjectData(ObjectCreator creator);

    /// Fills `document` from the stored form. With `required` false a form
    /// that cannot be parsed gives false (the version stamps are still read
    /// where they can be, so a newer file is recognised even when its content
    /// does not parse here); with `required` true it throws with the reason.
    /// A form whose bytes cannot be decoded at all throws in both cases.
    virtual bool LoadDocument(xml::Document& document, bool required) = 0;
    /// Called once a document loaded and passed the version checks; nothing here.
    virtual void OnDocumentLoaded(const xml::Document& document);
    /// Names the stored form in messages: a path, or "the stored project".
    virtual std::string GetSourceName() const = 0;

    /// Builds the whole document of the database and the settings. An unnamed
    /// object cannot be stored and throws before anything is written.
    void WriteProjectToXml(const ObjectDB& db, const Settings& settings, xml::Document& document) const;

    void Prepare(IssueSet& issues) override;

private:
    void Discard();

    ObjectCreator creator_;
    UpdaterChain updaters_;
    std::uint32_t contentVersion_;
    std::uint32_t fileVersion_ = 0;
    // Held from Prepare to Read.
    std::unique_ptr<xml::Document> document_;
    std::vector<std::unique_ptr<SimObject>> objects_;
};
