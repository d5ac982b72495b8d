#include "project/QXProjectData.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "app/Application.h"
#include "app/Log.h"
#include "app/VersionText.h"
#include "core/Exception.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/IssueSet.h"
#include "model/ObjectDB.h"
#include "model/ProjectIssue.h"
#include "model/Settings.h"
#include "model/SimObject.h"
#include "model/scene/SimObjectFactory.h"
#include "project/VersionPacking.h"

namespace {

const char* const S_rootName = "Project";
const char* const S_objectsName = "Objects";
const char* const S_settingsName = "Settings";
const char* const S_attributesName = "Attributes";

[[noreturn]] void Fail(const std::string& text) { throw zr::Exception(text); }

std::string ElementText(const xml::Group& group, const char* name)
{
    const xml::Element* element = group.GetElement(name, false);
    return element ? element->GetValue() : std::string();
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True when the text can be written as an XML element name and read back as
// the same name. Bytes of UTF-8 sequences are accepted as the XML parser does.
bool IsXmlName(const std::string& text)
{
    if (text.empty())
        return false;
    const auto first = static_cast<unsigned char>(text[0]);
    if (!IsAsciiLetter(first) && first != '_' && first < 0x80)
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return IsAsciiLetter(byte) || (byte >= '0' && byte <= '9') || byte == '_' || byte == '-' || byte == '.' ||
               byte >= 0x80;
    });
}

// Names two objects that hold the same index or identifier; the names come
// in alphabetical order, as the file's order of objects is not kept.
std::string SameValueText(const std::string& first, const std::string& second, const std::string& path,
                          const std::string& what)
{
    const bool swap = second < first;
    return "The objects \"" + (swap ? second : first) + "\" and \"" + (swap ? first : second) + "\" in " + path +
           " have the same " + what + ".";
}

}  // namespace

QXProjectData::QXProjectData(std::string path, ObjectCreator creator)
    : path_(std::move(path)), creator_(std::move(creator))
{
    if (!creator_)
        creator_ = [](const std::string& kind, const std::string& subKind) {
            return std::unique_ptr<SimObject>(CreateSimObjectFromTypeNames(kind, subKind, std::string()));
        };
}

QXProjectData::~QXProjectData() = default;

void QXProjectData::Discard()
{
    objects_.clear();
    document_.reset();
}

void QXProjectData::Prepare(IssueSet& issues)
{
    Discard();
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(path_), error)) {
        std::string text = TranslateString("ctxProjectIssue", "Unable to open project file: %1");
        Fail(FormatArg(text, path_));
    }
    auto document = std::make_unique<xml::Document>();
    // The stamps are read before the tree, so a newer file is recognised even
    // when its content no longer parses here.
    const bool loaded = document->LoadFromFile(path_, false);

    // A newer file may hold kinds and values this library would misread and
    // then save over: refuse it before anything is built or cleared.
    const std::uint32_t formatVersion = PackVersionText(document->GetFormatVersion());
    const std::uint32_t contentVersion = document->GetPackedContentVersion();
    fileVersion_ = std::max(formatVersion, contentVersion);
    if (fileVersion_ > kSdkRuntimeVersion) {
        issues.AddIssue(MakeNewerVersionIssue(fileVersion_));
        std::string text = TranslateString("ctxProjectIssue", "File was saved as a newer version %1");
        const std::string& stored = contentVersion > kSdkRuntimeVersion ? document->GetContentVersion()
                                                                        : document->GetFormatVersion();
        Fail(FormatArg(text, stored));
    }
    if (!loaded)
        document->LoadFromFile(path_, true);  // throws with the reason

    zr::GlobalLog().WriteLevel(zr::kLogInfo)
        << FormatArgs(TranslateString("ctxProject", "Opening project %1 (%2)"), {path_, document->GetRuntimeVersion()})
        << std::endl;
    if (PackVersionText(document->GetRuntimeVersion()) != contentVersion) {
        std::string text = TranslateString("ctxProject", "Project data was saved using a version compatible with %1");
        zr::GlobalLog().WriteLevel(zr::kLogVerbose) << FormatArg(text, document->GetContentVersion()) << std::endl;
    }
    // Versions 6.x were test releases; such files open, with a warning.
    if (contentVersion > 0x06000000u && contentVersion < 0x07000000u) {
        issues.AddIssue(MakeExperimentalVersionIssue(contentVersion));
        zr::GlobalLog().WriteLevel(zr::kLogWarning)
            << FormatArgs(TranslateString("ctxProjectIssue", "File was saved using an early test version of %1 (%2) "
                                                             "and may not behave as expected."),
                          {Application::GetVersionText(), document->GetContentVersion()})
            << std::endl;
    }

    const xml::Group* root = document->GetRoot();
    if (!root || root->GetName() != S_rootName)
        Fail("The file " + path_ + " is not a project: its root element is not \"" + S_rootName + "\".");
    const xml::Group* objectsGroup = root->GetGroup(S_objectsName, false);

    // Build every object aside first, so that a bad entry changes nothing.
    std::vector<std::unique_ptr<SimObject>> objects;
    if (objectsGroup) {
        std::vector<const xml::Group*> groups;
        objectsGroup->GetGroups(groups);
        // Who holds each index and identifier so far, to name both holders of
        // a repeat.
        std::map<int, std::string> indexes;
        std::map<qx::GlobalID, std::string> ids;
        for (const xml::Group* group : groups) {
            const std::string kind = ElementText(*group, "ObjectType");
            std::unique_ptr<SimObject> object = creator_ ? creator_(kind, ElementText(*group, "ObjectSubType")) : nullptr;
            if (!object)
                Fail("The object \"" + group->GetName() + "\" in " + path_ + " has the unknown type \"" + kind + "\".");
            if (!object->ReadXml(group))
                Fail("The object \"" + group->GetName() + "\" in " + path_ + " could not be read.");
            // The group name stands in for names that are no XML names.
            if (const xml::Element* name = group->GetElement("Name", false); name && !name->GetValue().empty())
                object->SetName(name->GetValue());
            const std::string& name = object->GetName();
            if (object->GetIndex() < 0)
                Fail("The object \"" + name + "\" in " + path_ + " has no valid ID.");
            if (const auto [at, added] = indexes.emplace(object->GetIndex(), name); !added)
                Fail(SameValueText(at->second, name, path_, "ID " + ToString(object->GetIndex())));
            if (object->GetGlobalID() == qx::GlobalID::Nil())
                Fail("The object \"" + name + "\" in " + path_ + " has no valid GlobalID.");
            if (const auto [at, added] = ids.emplace(object->GetGlobalID(), name); !added)
                Fail(SameValueText(at->second, name, path_, "GlobalID " + qx::GlobalIDToString(object->GetGlobalID())));
            objects.push_back(std::move(object));
        }
    }
    // The group keeps its children in no particular order; add by index.
    std::sort(objects.begin(), objects.end(),
              [](const auto& a, const auto& b) { return a->GetIndex() < b->GetIndex(); });
    objects_ = std::move(objects);
    document_ = std::move(document);
}

void QXProjectData::Read(ObjectDB& db, Settings& settings, IssueSet& issues)
{
    if (!document_)
        Prepare(issues);
    const xml::Group* root = document_->GetRoot();
    const xml::Group* settingsGroup = root->GetGroup(S_settingsName, false);
    if (const xml::Group* stored = settingsGroup ? settingsGroup->GetGroup(S_attributesName, false) : nullptr) {
        issues.PushObjectNameContext(S_settingsName);
        settings.GetAttributesForUpdate().ReadXml(stored, issues);
        issues.PopContext();
    }
    std::vector<std::unique_ptr<SimObject>> objects = std::move(objects_);
    Discard();
    for (std::unique_ptr<SimObject>& object : objects) {
        const std::string name = object->GetName();
        if (!db.AddObject(std::shared_ptr<SimObject>(std::move(object))))
            Fail("The object \"" + name + "\" in " + path_ + " could not be added to the project.");
    }
}

void QXProjectData::Save(const ObjectDB& db, const Settings& settings)
{
    xml::Document document(path_);
    document.SetFormatVersion(FormatPackedVersion(kSdkRuntimeVersion));
    document.SetContentVersion(FormatPackedVersion(kProjectContentVersion));
    document.SetRuntimeVersion(kSdkRuntimeVersion);
    xml::Group* root = document.CreateRoot(S_rootName);
    settings.WriteXml(root->AddGroup(S_settingsName));

    std::vector<const SimObject*> objects;
    std::set<std::string> groupNames;
    for (int index : db.GetAllObjectIndexes()) {
        const SimObject* object = db.GetObjectByIndex(index);
        if (!object)
            continue;
        if (object->GetName().empty())
            Fail("Unable to save the object with ID " + ToString(index) + " to " + path_ + ": it has no name.");
        objects.push_back(object);
        // Names are unique in the database, so the usable ones never clash.
        if (IsXmlName(object->GetName()))
            groupNames.insert(object->GetName());
    }
    xml::Group* objectsGroup = root->AddGroup(S_objectsName);
    for (const SimObject* object : objects) {
        std::string groupName = object->GetName();
        if (!IsXmlName(groupName)) {
            const std::string stem = "Object" + ToString(object->GetIndex());
            groupName = stem;
            for (int counter = 1; groupNames.count(groupName) != 0; ++counter)
                groupName = stem + "_" + ToString(counter);
            groupNames.insert(groupName);
        }
        object->WriteXml(objectsGroup->AddGroup(groupName));
    }
    document.SaveToFile(path_, true);
}
