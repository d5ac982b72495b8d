#include "project/QXProjectData.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/VersionText.h"
#include "core/Exception.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/IssueSet.h"
#include "model/ObjectDB.h"
#include "model/ProjectIssue.h"
#include "model/Settings.h"
#include "model/SimObject.h"
#include "project/VersionPacking.h"

namespace {

const char* const S_rootName = "Project";
const char* const S_objectsName = "Objects";
const char* const S_settingsName = "Settings";

std::string VersionText(std::uint32_t packed)
{
    return FormatVersion(static_cast<int>(packed >> 24), static_cast<int>(packed >> 16),
                         static_cast<int>(packed >> 8), static_cast<int>(packed));
}

[[noreturn]] void Fail(const std::string& text) { throw zr::Exception(text); }

std::string ElementText(const xml::Group& group, const char* name)
{
    const xml::Element* element = group.GetElement(name, false);
    return element ? element->GetValue() : std::string();
}

}  // namespace

QXProjectData::QXProjectData(std::string path, ObjectCreator creator)
    : path_(std::move(path)), creator_(std::move(creator))
{
}

void QXProjectData::Open(ObjectDB& db, Settings& settings, IssueSet& issues)
{
    xml::Document document;
    // The stamps are read before the tree, so a newer file is recognised even
    // when its content no longer parses here.
    const bool loaded = document.LoadFromFile(path_, false);

    // A newer file may hold kinds and values this library would misread and
    // then save over: refuse it before anything is built or cleared.
    const std::uint32_t formatVersion = PackVersionText(document.GetFormatVersion());
    const std::uint32_t contentVersion = document.GetPackedContentVersion();
    const std::uint32_t newest = std::max(formatVersion, contentVersion);
    if (newest > kSdkRuntimeVersion) {
        std::string text = TranslateString(
            "ctxProjectIssue", "The project %1 was saved by version %2, which is newer than this library (%3); it cannot be opened.");
        FormatArg(FormatArg(FormatArg(text, path_), VersionText(newest)), VersionText(kSdkRuntimeVersion));
        issues.AddIssue(MakeNewerVersionIssue(newest));
        Fail(text);
    }
    if (!loaded)
        document.LoadFromFile(path_, true);  // throws with the reason

    const xml::Group* root = document.GetRoot();
    if (!root || root->GetName() != S_rootName)
        Fail("The file " + path_ + " is not a project: its root element is not \"" + S_rootName + "\".");
    const xml::Group* objectsGroup = root->GetGroup(S_objectsName, false);

    // Build every object aside first, so that a bad entry changes nothing.
    std::vector<std::unique_ptr<SimObject>> objects;
    if (objectsGroup) {
        std::vector<const xml::Node*> nodes;
        objectsGroup->GetNodes(nodes);
        std::set<int> indexes;
        std::set<qx::GlobalID> ids;
        for (const xml::Node* node : nodes) {
            const xml::Group* group = node->AsGroup();
            if (!group)
                continue;
            const std::string kind = ElementText(*group, "ObjectType");
            std::unique_ptr<SimObject> object = creator_ ? creator_(kind, ElementText(*group, "ObjectSubType")) : nullptr;
            if (!object)
                Fail("The object \"" + group->GetName() + "\" in " + path_ + " has the unknown type \"" + kind + "\".");
            if (!object->ReadXml(group))
                Fail("The object \"" + group->GetName() + "\" in " + path_ + " could not be read.");
            if (object->GetIndex() < 0 || !indexes.insert(object->GetIndex()).second)
                Fail("The object \"" + group->GetName() + "\" in " + path_ + " has a missing or repeated ID " +
                     ToString(object->GetIndex()) + ".");
            if (object->GetGlobalID() == qx::GlobalID::Nil() || !ids.insert(object->GetGlobalID()).second)
                Fail("The object \"" + group->GetName() + "\" in " + path_ + " has a missing or repeated GlobalID.");
            objects.push_back(std::move(object));
        }
    }
    // The group keeps its children in no particular order; add by index.
    std::sort(objects.begin(), objects.end(),
              [](const auto& a, const auto& b) { return a->GetIndex() < b->GetIndex(); });

    const xml::Group* settingsGroup = root->GetGroup(S_settingsName, false);
    db.Clear();
    settings.CopyFrom(nullptr);
    if (settingsGroup)
        settings.ReadXml(settingsGroup);
    for (std::unique_ptr<SimObject>& object : objects) {
        const std::string name = object->GetName();
        if (!db.AddObject(std::shared_ptr<SimObject>(std::move(object))))
            Fail("The object \"" + name + "\" in " + path_ + " could not be added to the project.");
    }
}

void QXProjectData::Save(const ObjectDB& db, const Settings& settings)
{
    xml::Document document(path_);
    const std::string version = VersionText(kSdkRuntimeVersion);
    document.SetFormatVersion(version);
    document.SetContentVersion(version);
    document.SetRuntimeVersion(kSdkRuntimeVersion);
    xml::Group* root = document.CreateRoot(S_rootName);
    settings.WriteXml(root->AddGroup(S_settingsName));
    xml::Group* objectsGroup = root->AddGroup(S_objectsName);
    for (int index : db.GetAllObjectIndexes()) {
        const SimObject* object = db.GetObjectByIndex(index);
        if (!object)
            continue;
        if (object->GetName().empty())
            Fail("Unable to save the object with ID " + ToString(index) + " to " + path_ + ": it has no name.");
        object->WriteXml(objectsGroup->AddGroup(object->GetName()));
    }
    document.SaveToFile(path_, true);
}
