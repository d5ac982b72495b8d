#include "project/XmlProjectData.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "app/Application.h"
#include "app/Log.h"
#include "core/VersionText.h"
#include "core/Exception.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/issues/ProjectIssue.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObject.h"
#include "model/scene/SimObjectFactory.h"
#include "project/PendingXmlProjectDataUpdater.h"
#include "core/VersionPacking.h"

namespace {

const char* const S_rootName = "Project";
// The root name of files written before the root was called "Project".
const char* const S_olderRootName = "DataRoot";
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
std::string SameValueText(const std::string& first, const std::string& second, const std::string& source,
                          const std::string& what)
{
    const bool swap = second < first;
    return "The objects \"" + (swap ? second : first) + "\" and \"" + (swap ? first : second) + "\" in " + source +
           " have the same " + what + ".";
}

// "7.0.1", "7.9", "8.1", "11.8.11": the parts with trailing zero parts left off.
std::string ShortVersionText(std::uint32_t version)
{
    int parts[4] = {static_cast<int>(version >> 24), static_cast<int>((version >> 16) & 0xFF),
                    static_cast<int>((version >> 8) & 0xFF), static_cast<int>(version & 0xFF)};
    int count = 4;
    while (count > 1 && parts[count - 1] == 0)
        --count;
    std::string text = ToString(parts[0]);
    for (int index = 1; index < count; ++index)
        text += "." + ToString(parts[index]);
    return text;
}

// Every version at which the stored layout changed, oldest first; the last
// one is kProjectContentVersion.
struct StepVersion {
    int major, minor, patch;
};
const StepVersion kStepVersions[] = {
    {7, 0, 1},   {7, 0, 3},   {7, 0, 9},   {7, 0, 10},   {7, 0, 11},  {7, 0, 12},  {7, 0, 13},  {7, 0, 14},
    {7, 9, 0},   {7, 9, 1},   {7, 9, 3},   {7, 9, 4},    {7, 9, 5},   {7, 9, 6},   {7, 9, 7},   {7, 9, 8},
    {7, 9, 9},   {7, 9, 10},  {7, 9, 11},  {7, 9, 12},   {7, 9, 13},  {8, 0, 1},   {8, 0, 2},   {8, 0, 3},
    {8, 0, 4},   {8, 0, 5},   {8, 1, 0},   {8, 1, 1},    {8, 1, 2},   {8, 1, 3},   {8, 1, 4},   {8, 1, 5},
    {8, 1, 6},   {8, 1, 9},   {8, 9, 0},   {8, 9, 5},    {8, 9, 6},   {8, 9, 7},   {8, 9, 8},   {8, 9, 10},
    {8, 9, 11},  {8, 9, 12},  {8, 9, 14},  {8, 9, 15},   {8, 9, 16},  {8, 9, 17},  {9, 0, 1},   {9, 0, 2},
    {9, 0, 61},  {9, 0, 62},  {9, 0, 63},  {9, 0, 64},   {9, 0, 65},  {9, 5, 1},   {9, 5, 4},   {9, 9, 0},
    {9, 9, 1},   {9, 9, 2},   {9, 9, 3},   {9, 9, 5},    {9, 9, 6},   {9, 9, 7},   {9, 9, 9},   {9, 9, 10},
    {9, 9, 11},  {9, 9, 12},  {10, 0, 6},  {10, 0, 9},   {10, 4, 4},  {10, 4, 5},  {10, 5, 20}, {10, 6, 14},
    {10, 9, 0},  {10, 9, 3},  {10, 9, 4},  {10, 9, 8},   {10, 9, 9},  {10, 9, 10}, {10, 9, 12}, {10, 9, 14},
    {10, 9, 15}, {11, 0, 13}, {11, 4, 0},  {11, 4, 2},   {11, 5, 0},  {11, 5, 1},  {11, 5, 2},  {11, 7, 0},
    {11, 7, 2},  {11, 7, 9},  {11, 8, 0},  {11, 8, 1},   {11, 8, 11},
};

}  // namespace

XmlProjectData::XmlProjectData(ObjectCreator creator)
    : creator_(std::move(creator)), updaters_(BuildUpdaterChain()), contentVersion_(kProjectContentVersion)
{
    if (!creator_) {
        creator_ = [](const std::string& kind, const std::string& subKind) {
            return std::unique_ptr<SimObject>(CreateSimObjectFromTypeNames(kind, subKind, std::string()));
        };
    }
}

XmlProjectData::~XmlProjectData() = default;

XmlProjectData::UpdaterChain XmlProjectData::BuildUpdaterChain()
{
    UpdaterChain chain;
    for (const StepVersion& step : kStepVersions)
        chain.push_back(std::make_unique<PendingXmlProjectDataUpdater>(step.major, step.minor, step.patch));
    return chain;
}

void XmlProjectData::SetUpdaterChain(UpdaterChain chain)
{
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a->version < b->version; });
    updaters_ = std::move(chain);
}

bool XmlProjectData::NeedsUpdate(const xml::Document* document) const
{
    return !updaters_.empty() && updaters_.back()->AppliesTo(document);
}

void XmlProjectData::UpdateDocument(xml::Document* document, IssueSet& issues) const
{
    if (!document)
        return;
    if (document->GetPackedContentVersion() > kSdkRuntimeVersion) {
        std::string text = TranslateString("ctxProjectIssue", "Project is of a newer version %1");
        Fail(FormatArg(text, document->GetContentVersion()));
    }
    for (const auto& updater : updaters_) {
        if (!updater->AppliesTo(document))
            continue;
        const std::string step = ShortVersionText(updater->version);
        std::string line = TranslateString("ctxProject", "Upgrading project data to %1");
        zr::GlobalLog().WriteLevel(zr::kLogVerbose) << FormatArg(line, step) << std::endl;
        try {
            updater->Update(document, issues);
        } catch (const zr::Exception& error) {
            // The user must learn which step refused the file; the document
            // is a copy that the reader throws away.
            std::string text = TranslateString("ctxProjectIssue", "Upgrading project data to %1 failed: %2");
            Fail(FormatArgs(text, {step, error.what()}));
        }
    }
}

void XmlProjectData::OnDocumentLoaded(const xml::Document& /*document*/) {}

void XmlProjectData::Discard()
{
    objects_.clear();
    document_.reset();
}

void XmlProjectData::Prepare(IssueSet& issues)
{
    Discard();
    const std::string source = GetSourceName();
    auto document = std::make_unique<xml::Document>();
    const bool loaded = LoadDocument(*document, false);

    // A newer file may hold kinds and values this library would misread and
    // then save over: refuse it before anything is built or cleared.
    const std::uint32_t formatVersion = PackVersionText(document->GetFormatVersion());
    const std::uint32_t contentVersion = document->GetPackedContentVersion();
    fileVersion_ = std::max(formatVersion, contentVersion);
    contentVersion_ = contentVersion;
    if (fileVersion_ > kSdkRuntimeVersion) {
        issues.AddIssue(MakeNewerVersionIssue(fileVersion_));
        std::string text = TranslateString("ctxProjectIssue", "File was saved as a newer version %1");
        const std::string& stored = contentVersion > kSdkRuntimeVersion ? document->GetContentVersion()
                                                                        : document->GetFormatVersion();
        Fail(FormatArg(text, stored));
    }
    if (!loaded)
        LoadDocument(*document, true);  // throws with the reason

    OnDocumentLoaded(*document);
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
    if (!root || (root->GetName() != S_rootName && root->GetName() != S_olderRootName))
        Fail((GetStoredForm() == 3 ? "The file " + source : std::string("The stored data")) +
             " is not a project: its root element is not \"" + S_rootName + "\".");

    // Older layouts are brought up to date on a copy, so that a step that
    // fails leaves nothing half rewritten behind.
    if (NeedsUpdate(document.get())) {
        std::unique_ptr<xml::Document> copy = document->Clone();
        UpdateDocument(copy.get(), issues);
        document = std::move(copy);
        root = document->GetRoot();
    }
    const xml::Group* objectsGroup = root ? root->GetGroup(S_objectsName, false) : nullptr;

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
                Fail("The object \"" + group->GetName() + "\" in " + source + " has the unknown type \"" + kind + "\".");
            if (!object->ReadXml(group))
                Fail("The object \"" + group->GetName() + "\" in " + source + " could not be read.");
            // The group name stands in for names that are no XML names.
            if (const xml::Element* name = group->GetElement("Name", false); name && !name->GetValue().empty())
                object->SetName(name->GetValue());
            const std::string& name = object->GetName();
            if (object->GetIndex() < 0)
                Fail("The object \"" + name + "\" in " + source + " has no valid ID.");
            if (const auto [at, added] = indexes.emplace(object->GetIndex(), name); !added)
                Fail(SameValueText(at->second, name, source, "ID " + ToString(object->GetIndex())));
            if (object->GetGlobalID() == qx::GlobalID::Nil())
                Fail("The object \"" + name + "\" in " + source + " has no valid GlobalID.");
            if (const auto [at, added] = ids.emplace(object->GetGlobalID(), name); !added)
                Fail(SameValueText(at->second, name, source,
                                   "GlobalID " + qx::GlobalIDToString(object->GetGlobalID())));
            objects.push_back(std::move(object));
        }
    }
    // The group keeps its children in no particular order; add by index.
    std::sort(objects.begin(), objects.end(),
              [](const auto& a, const auto& b) { return a->GetIndex() < b->GetIndex(); });
    objects_ = std::move(objects);
    document_ = std::move(document);
}

void XmlProjectData::Read(ObjectDB& db, Settings& settings, IssueSet& issues)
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
        std::shared_ptr<SimObject> shared(std::move(object));
        const ObjectDB::AddResult result = db.TryAddObject(shared);
        if (result == ObjectDB::AddResult::AddedRenamed) {
            // Two objects of the file had one name (a hand-edited file): the
            // user must learn that references by name now find another one.
            issues.AddIssue(MakeObjectRenamedIssue(shared->GetGlobalID(), name, shared->GetName()));
            continue;
        }
        if (result != ObjectDB::AddResult::Added)
            Fail("The object \"" + name + "\" in " + GetSourceName() + " could not be added to the project.");
    }
}

void XmlProjectData::WriteProjectToXml(const ObjectDB& db, const Settings& settings, xml::Document& document) const
{
    document.SetFormatVersion(FormatPackedVersion(kSdkRuntimeVersion));
    document.SetContentVersion(FormatPackedVersion(kProjectContentVersion));
    document.SetRuntimeVersion(kSdkRuntimeVersion);
    xml::Group* root = document.CreateRoot(S_rootName);
    settings.WriteXml(root->AddGroup(S_settingsName));

    const std::string source = GetSourceName();
    std::vector<const SimObject*> objects;
    std::set<std::string> groupNames;
    for (int index : db.GetAllObjectIndexes()) {
        const SimObject* object = db.GetObjectByIndex(index);
        if (!object)
            continue;
        if (object->GetName().empty())
            Fail("Unable to save the object with ID " + ToString(index) + " to " + source + ": it has no name.");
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
}
