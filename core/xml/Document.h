#pragma once

#include "core/xml/Group.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

namespace xml {

/// The unit that is stored: one root group plus the version stamps that
/// travel as attributes of the root XML element ("FormatVersion",
/// "ContentVersion", "RuntimeVersion" and "FileName").
///
/// The root is the document's one child in its own group map, which owns it.
/// The document's node name is the file name written as "FileName"; it is
/// never read back.
///
/// The load and save operations take a `required` flag: true turns a failure
/// into zr::Exception with a full sentence, false into a false result.
class Document : public Group {
public:
    /// Closes a file opened by OpenFile.
    struct FileCloser {
        void operator()(std::FILE* file) const;
    };
    using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

    Document();
    /// The name becomes the "FileName" attribute written on saving.
    explicit Document(std::string fileName);
    /// Copies the three version texts and clones the root; the name and any
    /// children besides the root are not copied.
    Document(const Document& other);
    ~Document() override;

    std::unique_ptr<Document> Clone() const;
    std::unique_ptr<Document> Clone(const std::string& newName) const;

    /// Destroys the root and every other child.
    void Clear() override;

    /// Destroys the old root and makes a new empty root group of that name.
    /// An empty name gives null and leaves the document without root.
    Group* CreateRoot(const std::string& name);
    /// Destroys the old root and makes the group the root (replacing a child
    /// of that name). A null or nameless group gives null, leaves the
    /// document without root and stays with the caller.
    Group* SetRoot(std::unique_ptr<Group>&& root);
    Group* GetRoot();
    const Group* GetRoot() const;

    const std::string& GetFormatVersion() const { return formatVersion_; }
    void SetFormatVersion(const std::string& version) { formatVersion_ = version; }
    const std::string& GetContentVersion() const { return contentVersion_; }
    void SetContentVersion(const std::string& version) { contentVersion_ = version; }
    const std::string& GetRuntimeVersion() const { return runtimeVersion_; }
    void SetRuntimeVersion(const std::string& version) { runtimeVersion_ = version; }
    /// RuntimeVersion = the four bytes, highest first, joined by ".".
    void SetRuntimeVersion(std::uint32_t packedVersion);
    /// The ContentVersion packed into four bytes, first part highest.
    std::uint32_t GetPackedContentVersion() const;

    /// Replaces the tree by the one parsed from the text (up to its first NUL).
    /// A document that has a root is emptied first; a failed load keeps what
    /// was read up to the failure. Without `required` nothing throws, not even
    /// for a malformed node deep in the tree: the result is false.
    bool LoadFromBuffer(const std::string& text, bool required);
    /// As LoadFromBuffer, from the file at a UTF-8 path.
    bool LoadFromFile(const std::string& path, bool required);
    /// Prints the document, indented; `out` is emptied first and stays empty
    /// on failure. Every saved text is well-formed XML whatever the names,
    /// values and stamps hold, and reads back to the same tree (names and
    /// values byte for byte); a version stamp holding characters XML cannot
    /// carry at all (control characters, bytes that are no UTF-8) fails the
    /// save instead.
    bool SaveToBuffer(std::string& out, bool required) const;
    /// Writes the document to the file. The file is opened only once the XML
    /// tree has been built, so earlier failures leave an existing file alone;
    /// a write that fails after that ("Unable to open/write file " + path)
    /// may leave the file truncated.
    bool SaveToFile(const std::string& path, bool required) const;

    /// Opens the file at the path without its surrounding spaces; `mode` is
    /// "rb" or "w+" (which creates or truncates). Failure: "Unable to open
    /// file " + path (untrimmed), or null when not required.
    static FileHandle OpenFile(const std::string& path, const char* mode, bool required);
    /// Lets the XML library load the file into `document`.
    static bool LoadXmlFile(tinyxml2::XMLDocument& document, const std::string& path, bool required);
    /// Prints `document`, indented, into the file (through a temporary file
    /// that replaces it only when complete); false when anything could not be
    /// written. Attribute values are written so that they read back byte for
    /// byte: CR, LF and tab become character references.
    static bool SaveXmlFile(tinyxml2::XMLDocument& document, const std::string& path, bool required);

protected:
    Document* CloneNode() const override;

private:
    void DestroyRoot();
    void PrepareForLoad();
    bool ReadXml(const tinyxml2::XMLDocument& xmlDocument, const std::string& path, bool isFile,
                 bool required);
    bool BuildXml(tinyxml2::XMLDocument& xmlDocument, const std::string& path, bool isFile,
                  bool required) const;

    // Written as an empty comment between the declaration and the root.
    std::string headerComment_;
    Group* root_ = nullptr;  // owned by the group map, under rootKey_
    std::string rootKey_;
    std::string formatVersion_ = "1.0";
    std::string contentVersion_;
    std::string runtimeVersion_;
};

}  // namespace xml
