#pragma once

#include <cstdint>

#include "project/ProjectDataUpdater.h"

class IssueSet;

/// One step of the chain that brings an older project document up to the
/// current layout. A step applies to a document whose ContentVersion is below
/// its own version; its Update rewrites the document in place (the reader
/// hands it a copy) and throws zr::Exception when the document lacks what it
/// requires.
class XmlProjectDataUpdater : public ProjectDataUpdater {
public:
    explicit XmlProjectDataUpdater(std::uint32_t packedVersion);
    /// Each part is kept to its low 8 bits; build 0.
    XmlProjectDataUpdater(int major, int minor, int patch);
    ~XmlProjectDataUpdater() override;

    /// Stamps the document's ContentVersion with this step's version ("8.9.14.0");
    /// nothing for a null document. Steps that stamp call it first.
    virtual void Update(xml::Document* document, IssueSet& issues);

    /// True when the document's ContentVersion (packed, unsigned) is below this
    /// step's version; false for a null document.
    bool AppliesTo(const xml::Document* document) const;
};
