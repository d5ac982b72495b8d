#include "core/xml/Document.h"

#include <utility>

#include <tinyxml2.h>

#include "core/VersionText.h"
#include "core/Exception.h"
#include "core/SafeFileWriter.h"
#include "core/TextConversion.h"
#include "core/xml/XmlNodeText.h"
#include "core/xml/XmlPrinter.h"
#include "core/VersionPacking.h"

namespace xml {

namespace {

// Every document, whether loaded or about to be saved, is handled with the
// same library settings.
tinyxml2::XMLDocument MakeXmlDocument()
{
    return tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE);
}

bool Fail(bool required, const std::string& message)
{
    if (required) {
        throw zr::Exception(message);
    }
    return false;
}

}  // namespace

void Document::FileCloser::operator()(std::FILE* file) const
{
    if (file != nullptr) {
        std::fclose(file);
    }
}

Document::Document() = default;

Document::Document(std::string fileName) : Group(std::move(fileName)) {}

Document::Document(const Document& other)
    : Group(),
      formatVersion_(other.formatVersion_),
      contentVersion_(other.contentVersion_),
      runtimeVersion_(other.runtimeVersion_)
{
    if (const Group* root = other.GetRoot()) {
        SetRoot(root->Clone());
    }
}

Document::~Document()
{
    DestroyRoot();
}

std::unique_ptr<Document> Document::Clone() const
{
    return std::unique_ptr<Document>(CloneNode());
}

std::unique_ptr<Document> Document::Clone(const std::string& newName) const
{
    std::unique_ptr<Document> copy = Clone();
    copy->SetName(newName);
    return copy;
}

Document* Document::CloneNode() const
{
    return new Document(*this);
}

void Document::Clear()
{
    root_ = nullptr;
    rootKey_.clear();
    Group::Clear();
}

Group* Document::GetRoot()
{
    return const_cast<Group*>(std::as_const(*this).GetRoot());
}

const Group* Document::GetRoot() const
{
    // The root is also an ordinary child, so the group operations (RemoveNode,
    // TakeNode, a same-named AddNode) can take it away behind the document's
    // back; only a root still held under its key is trusted.
    if (root_ == nullptr) {
        return nullptr;
    }
    const Node* child = FindNode(rootKey_, false);
    const Group* group = child != nullptr ? child->AsGroup() : nullptr;
    return group == root_ ? group : nullptr;
}

void Document::DestroyRoot()
{
    if (GetRoot() != nullptr) {
        RemoveNode(rootKey_);
    }
    root_ = nullptr;
    rootKey_.clear();
}

Group* Document::CreateRoot(const std::string& name)
{
    DestroyRoot();
    // A nameless group could not be the document's child, and nobody would
    // own it: give nothing rather than a group that leaks.
    if (name.empty()) {
        return nullptr;
    }
    return SetRoot(std::make_unique<Group>(name));
}

Group* Document::SetRoot(std::unique_ptr<Group>&& root)
{
    if (root != nullptr && root.get() == GetRoot()) {
        // Already the root; destroying the old root would destroy it.
        return root.release();
    }
    DestroyRoot();
    if (root == nullptr || root->GetName().empty()) {
        return nullptr;
    }
    std::string key = root->GetName();
    Group* added = AddGroupNode(std::move(root));
    root_ = added;
    rootKey_ = std::move(key);
    return added;
}

void Document::SetRuntimeVersion(std::uint32_t packedVersion)
{
    runtimeVersion_ = FormatPackedVersion(packedVersion);
}

std::uint32_t Document::GetPackedContentVersion() const
{
    return PackVersionText(contentVersion_);
}

// --- loading ------------------------------------------------------------------

void Document::PrepareForLoad()
{
    // A document that has a root is emptied; one without keeps its children.
    if (GetRoot() != nullptr) {
        Clear();
    }
}

bool Document::ReadXml(const tinyxml2::XMLDocument& xmlDocument, const std::string& path, bool isFile,
                       bool required)
{
    const std::string where = isFile ? "file " + path : "buffer";
    if (xmlDocument.Error()) {
        const int line = xmlDocument.ErrorLineNum();
        if (line < 1) {
            return Fail(required, "Unable to open/parse " + where);
        }
        return Fail(required, "Unable to open/parse " + where + ": error on line " + IntToString(line));
    }

    const tinyxml2::XMLElement* rootElement = xmlDocument.RootElement();
    if (rootElement == nullptr) {
        return Fail(required, "Error at the root level of " + where);
    }

    // A stamp that XML cannot carry (bytes that are no UTF-8, say) could never
    // be saved again: such a document is refused as malformed.
    const auto storable = [&](const char* attribute, const char* text) {
        return detail::IsXmlText(text) ||
               Fail(required, std::string("The '") + attribute + "' stamp at root level of " + where +
                                  " holds characters that XML cannot store");
    };

    const char* formatVersion = rootElement->Attribute("FormatVersion");
    if (formatVersion == nullptr) {
        return Fail(required, "Unable to find 'FormatVersion' at root level in " + where);
    }
    if (!storable("FormatVersion", formatVersion)) {
        return false;
    }
    formatVersion_ = formatVersion;

    const char* contentVersion = rootElement->Attribute("ContentVersion");
    if (contentVersion == nullptr) {
        return Fail(required, std::string("Unable to find 'ContentVersion' at root level ") +
                                  (isFile ? "of " : "in ") + where);
    }
    if (!storable("ContentVersion", contentVersion)) {
        return false;
    }
    contentVersion_ = contentVersion;

    if (const char* runtimeVersion = rootElement->Attribute("RuntimeVersion")) {
        if (!storable("RuntimeVersion", runtimeVersion)) {
            return false;
        }
        runtimeVersion_ = runtimeVersion;
    } else {
        // Older files carry no runtime stamp: take it from the content stamp.
        SetRuntimeVersion(GetPackedContentVersion());
    }

    std::string rootName;
    if (!detail::ReadNodeName(*rootElement, rootName)) {
        return Fail(required, "Could not decode the 'n=' name attribute at root level of " + where);
    }
    Group* root = SetRoot(std::make_unique<Group>(std::move(rootName)));
    if (required) {
        return root->Read(rootElement, true);
    }
    // Children are always read as required, so a malformed value deep in the
    // tree throws; a caller that asked for a plain false result gets one.
    try {
        return root->Read(rootElement, false);
    } catch (const zr::Exception&) {
        return false;
    }
}

bool Document::LoadFromBuffer(const std::string& text, bool required)
{
    tinyxml2::XMLDocument xmlDocument = MakeXmlDocument();
    PrepareForLoad();
    xmlDocument.Parse(text.c_str());  // up to the first NUL, as the text ends there for the library
    return ReadXml(xmlDocument, std::string(), false, required);
}

bool Document::LoadFromFile(const std::string& path, bool required)
{
    tinyxml2::XMLDocument xmlDocument = MakeXmlDocument();
    PrepareForLoad();
    if (!LoadXmlFile(xmlDocument, path, required) && !xmlDocument.Error()) {
        return false;  // the file did not open (with required, OpenFile has thrown)
    }
    return ReadXml(xmlDocument, path, true, required);
}

// --- saving -------------------------------------------------------------------

bool Document::BuildXml(tinyxml2::XMLDocument& xmlDocument, const std::string& path, bool isFile,
                        bool required) const
{
    const Group* root = GetRoot();
    if (root == nullptr) {
        return Fail(required, isFile ? "No root node for file " + path : std::string("No root node for document"));
    }

    xmlDocument.InsertEndChild(xmlDocument.NewDeclaration(R"(xml version="1.0" encoding="UTF-8" standalone="yes")"));
    xmlDocument.InsertEndChild(xmlDocument.NewComment(headerComment_.c_str()));
    tinyxml2::XMLElement* created = detail::NewNamedElement(xmlDocument, root->GetName());
    tinyxml2::XMLNode* appended = xmlDocument.InsertEndChild(created);
    tinyxml2::XMLElement* rootElement = appended != nullptr ? appended->ToElement() : nullptr;
    if (rootElement == nullptr) {
        return Fail(required, isFile ? "Unable to insert root in file " + path
                                     : std::string("Unable to insert root in document"));
    }

    const std::pair<const char*, const std::string*> stamps[] = {
        {"FormatVersion", &formatVersion_}, {"ContentVersion", &contentVersion_}, {"RuntimeVersion", &runtimeVersion_}};
    for (const auto& [attribute, text] : stamps) {
        // Stamps are read back as they are: one that XML cannot carry would
        // come back as another text, or make the file unreadable.
        if (!detail::IsXmlText(*text)) {
            return Fail(required, std::string("Unable to write '") + attribute + "' at root level in " +
                                      (isFile ? "file " + path : std::string("document")) +
                                      ": it holds characters that XML cannot store");
        }
        rootElement->SetAttribute(attribute, text->c_str());
    }
    // Never read back, so a name XML cannot carry only needs to keep the file
    // well-formed.
    const std::string& fileName = GetName();
    rootElement->SetAttribute("FileName",
                              detail::IsXmlText(fileName) ? fileName.c_str() : detail::EscapeText(fileName).c_str());

    if (!root->Write(rootElement, true)) {
        return Fail(required, isFile ? "Unable to generate xml structure for file " + path
                                     : std::string("Unable to generate xml structure for document"));
    }
    return true;
}

bool Document::SaveToBuffer(std::string& out, bool required) const
{
    out.clear();
    tinyxml2::XMLDocument xmlDocument = MakeXmlDocument();
    if (!BuildXml(xmlDocument, std::string(), false, required)) {
        return false;
    }
    detail::XmlPrinter printer;
    xmlDocument.Print(&printer);
    const char* printed = printer.CStr();
    if (printed == nullptr || printer.CStrSize() < 1) {
        return Fail(required, "Unable to write document to buffer");
    }
    out.assign(printed, static_cast<std::size_t>(printer.CStrSize() - 1));  // the size counts the NUL
    return true;
}

bool Document::SaveToFile(const std::string& path, bool required) const
{
    tinyxml2::XMLDocument xmlDocument = MakeXmlDocument();
    if (!BuildXml(xmlDocument, path, true, required)) {
        return false;
    }
    return SaveXmlFile(xmlDocument, path, required);
}

// --- files --------------------------------------------------------------------

Document::FileHandle Document::OpenFile(const std::string& path, const char* mode, bool required)
{
    // Paths are UTF-8 bytes, which the platform takes as they are.
    const std::string trimmed = TrimSpaces(path);
    FileHandle file(std::fopen(trimmed.c_str(), mode));
    if (file == nullptr && required) {
        throw zr::Exception("Unable to open file " + path);
    }
    return file;
}

bool Document::LoadXmlFile(tinyxml2::XMLDocument& document, const std::string& path, bool required)
{
    FileHandle file = OpenFile(path, "rb", required);
    if (file == nullptr) {
        return false;
    }
    // The library reports unreadable files (a folder, say) as its own error.
    const bool loaded = document.LoadFile(file.get()) == tinyxml2::XML_SUCCESS;
    return loaded;
}

bool Document::SaveXmlFile(tinyxml2::XMLDocument& document, const std::string& path, bool required)
{
    // The document goes to a temporary file that replaces the target only once
    // it is completely on disk, so a failed save keeps the previous file.
    SafeFileWriter writer(TrimSpaces(path));
    if (!writer.IsOpen()) {
        return Fail(required, "Unable to open file " + path);
    }
    // The printer does not look at the results of its writes: a full disk
    // only shows in the stream's error flag, or when the rest is flushed,
    // both of which Commit checks.
    detail::XmlPrinter printer(writer.File());
    document.Print(&printer);
    if (!writer.Commit()) {
        return Fail(required, "Unable to open/write file " + path);
    }
    return true;
}

}  // namespace xml
