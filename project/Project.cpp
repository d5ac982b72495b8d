#include "project/Project.h"

#include <cctype>
#include <exception>
#include <utility>

#include "app/Application.h"
#include "app/Log.h"
#include "app/ThreadPoolBase.h"
#include "app/WorkManager.h"
#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/Paths.h"
#include "core/TextConversion.h"
#include "model/issues/CompiledIssue.h"
#include "model/objects/HasTrait.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/ProjectCloseEndMsg.h"
#include "model/objects/ProjectOpenEndMsg.h"
#include "model/objects/RandomGlobalID.h"
#include "model/objects/Settings.h"
#include "model/objects/Selection.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"
#include "model/actors/NetworkActor.h"
#include "project/ProjectData.h"
#include "project/QXProjectData.h"

namespace {

// Attributes whose values are applied once more after a copy entered the
// database, so that their change handlers see it there.
constexpr std::uint32_t S_reapplyAfterCopyFlag = 0x200;

std::string ProjectIssueText(const char* text, const std::string& first, const std::string& second)
{
    return FormatArgs(TranslateString("ctxProjectIssue", text), {first, second});
}

void LogError(const std::string& line) { zr::GlobalLog().WriteLevel(zr::kLogError) << line << std::endl; }

// The indexes of the per-kind table of class T, ascending. Only the keys are
// read, so the class need not be complete here.
template <class T>
void AppendTableIndexes(const ObjectDB& db, std::vector<int>& indexes)
{
    for (const auto& entry : db.GetKindTable<T>())
        indexes.push_back(entry.first);
}

template <class... T>
std::vector<int> TableIndexes(const ObjectDB& db)
{
    std::vector<int> indexes;
    (AppendTableIndexes<T>(db, indexes), ...);
    return indexes;
}

std::vector<int> KindIndexes(const ObjectDB& db, int kind)
{
    std::vector<int> indexes;
    db.GetObjectIndexesOfType(kind, indexes);
    return indexes;
}

bool IsProjectObject(const SimObject* object) { return HasTrait<ObjectTypeTraits::ProjectObject>::S_IncludeObject(object); }

std::string UpperFirst(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string SettingText(const Settings& settings, int typeId)
{
    const Attribute* attribute = settings.FindAttribute(typeId);
    return attribute ? attribute->GetString() : std::string();
}

void SetSettingText(Settings& settings, int typeId, const std::string& value)
{
    if (Attribute* attribute = settings.FindAttributeForUpdate(typeId))
        attribute->SetValue(value);
}

}  // namespace

Project::Project()
    : settings(std::make_unique<Settings>()), objectDB(std::make_shared<ObjectDB>())
{
    preRemoveDelegate.SetCallback([this](const ObjectPreRemoveMsg& message) { OnObjectPreRemove(message); });
    preRemoveDelegate.Connect(objectDB.get());
}

Project::~Project()
{
    // Subscribers are told of the close before they are cut off; a destructor
    // must not throw, so a failing close is only logged.
    try {
        Close();
    } catch (const std::exception& error) {
        LogError(std::string("Closing the project failed: ") + error.what());
    }
    Uninit();
    preRemoveDelegate.Disconnect();
}

Project* Project::CreateBlank() const { return new Project(); }

bool Project::IsSimulationObject(const SimObject* object)
{
    return HasTrait<ObjectTypeTraits::ProjectObject>::S_IncludeObject(object) &&
           HasTrait<ObjectTypeTraits::UsedBySimulation>::S_IncludeObject(object) &&
           object->GetTypeId() != SimObjectSimulationRun &&
           (object->IsEnabled() || object->GetTypeId() == SimObjectAgentAction);
}

// ---- Opening and closing ------------------------------------------------------

void Project::Reset()
{
    if (open)
        Close();
    else if (objectDB->GetObjectCount() > 0)
        objectDB->Clear();  // what a failed open had already added
    workManager = std::make_shared<WorkManager>();
    settings = std::make_unique<Settings>();
    ApplyRandomSeedOverride();
    workManager->Start(DefaultThreadCount, true);
    registryId = NewRandomGlobalID();
}

void Project::ApplyRandomSeedOverride()
{
    if (randomSeedOverride < 0)
        return;
    if (Attribute* seed = settings->FindAttributeForUpdate(SettingsAttr::RandomSeed::TypeId()))
        seed->SetValue(static_cast<int>(randomSeedOverride));
}

void Project::RegisterWithApplication()
{
    if (Application* application = Application::GetRegistered())
        application->RegisterProject(registryId, this);
}

void Project::UnregisterFromApplication()
{
    if (Application* application = Application::GetRegistered())
        application->UnregisterProject(registryId);
}

void Project::New()
{
    try {
        Reset();
    } catch (const zr::Exception& error) {
        throw zr::Exception(error.what());
    }
    AddDefaultProfile();
    open = true;
    SendMsg(ProjectOpenEndMsg(this));
    RegisterWithApplication();
}

void Project::Open(ProjectData& data, IssueSet& issues)
{
    try {
        // The stored form is loaded and checked before the open project is
        // closed: a user who picks the wrong file keeps the project they had.
        data.Check(issues);
        Reset();
        data.Open(*objectDB, *settings, issues);
        ApplyRandomSeedOverride();
        InitObjects();
        RebuildNetwork();
        open = true;
    } catch (const zr::Exception& error) {
        throw zr::Exception(error.what());
    }
    SendMsg(ProjectOpenEndMsg(this));
    RegisterWithApplication();
}

void Project::OpenFromProject(const Project& source, const ObjectPredicate& filter, std::uint32_t flags)
{
    if (!source.open)
        throw zr::Exception(TranslateString("ctxProjectIssue", "Source project is not open"));
    try {
        Reset();
        const int sourceThreads = source.workManager ? source.workManager->GetThreadCount() : 0;
        const int ownThreads = workManager->GetThreadCount();
        if (sourceThreads != ownThreads && (sourceThreads > 0 || ownThreads > 0)) {
            workManager = std::make_shared<WorkManager>();
            workManager->Start(sourceThreads, false);
        }
        settings->CopyFrom(source.settings.get());
        ApplyRandomSeedOverride();
        for (int index : source.objectDB->GetAllObjectIndexes())
            if (const SimObject* object = source.objectDB->GetObjectByIndex(index))
                CopyObject(*object, flags);
        InitObjects();
        if (filter) {
            std::vector<SimObject*> rejected;
            for (int index : objectDB->GetAllObjectIndexes()) {
                SimObject* object = objectDB->GetObjectByIndex(index);
                if (object && !filter(object))
                    rejected.push_back(object);
            }
            Discard(rejected);
        }
        RebuildNetwork();
        open = true;
    } catch (const zr::Exception& error) {
        throw zr::Exception(error.what());
    }
    SendMsg(ProjectOpenEndMsg(this));
    RegisterWithApplication();
}

void Project::AddDefaultProfile()
{
    // The profile kind is not there yet. Once it is: create an empty Profile,
    // SetName(DefaultProfileName), SetGlobalID(Profile::GetDefaultProfileId()),
    // add it to the database and Init it with the settings.
}

void Project::CopySceneGeometry(const SimObject& /*source*/, SimObject& /*copy*/)
{
    // Scene objects and their bodies are not there yet; no copy has a body.
}

void Project::RunProgressTask(const std::string& /*title*/, const std::function<void()>& task)
{
    // No progress reporter exists yet, so the task runs directly.
    task();
}

void Project::CopyObject(const SimObject& source, std::uint32_t flags)
{
    std::shared_ptr<SimObject> copy(source.CreateBlank());
    if (!copy) {
        LogError(ProjectIssueText("Unable to create %1 %2", source.GetTypeDisplayName(), source.GetName()));
        return;
    }
    if (!copy->CopyFrom(&source)) {
        LogError(ProjectIssueText("Failed to copy %1 %2", source.GetTypeDisplayName(), source.GetName()));
        return;
    }
    // The database refuses a copy whose index or identifier is taken; it is
    // then dropped like a copy that failed, rather than left half-added.
    if (!objectDB->AddObject(copy)) {
        LogError(ProjectIssueText("Failed to copy %1 %2", source.GetTypeDisplayName(), source.GetName()));
        return;
    }
    if ((flags & 0x1u) != 0)
        CopySceneGeometry(source, *copy);
    if ((flags & 0x2u) == 0) {
        source.GetAttributes().ForEachAttribute([&copy](const Attribute* attribute) {
            if (!attribute || (attribute->GetFlags() & S_reapplyAfterCopyFlag) == 0)
                return;
            if (Attribute* target = copy->FindAttributeForUpdate(attribute->GetTypeId()))
                target->SetData(attribute->GetData());
        });
    }
}

void Project::Close()
{
    if (!open)
        return;
    UnregisterFromApplication();
    DeleteCompile();
    // Connected actors first, the floors and barriers they stand on after them.
    const std::vector<int> actors = TableIndexes<WaitSpaceActor, ElevatorActor, StairActor, EscalatorActor, RampActor,
                                                 LinkActor, PathActor, ServerActor, PortalActor, FloorActor,
                                                 BarrierActor, AvatarActor, VisOnlyActor, CordonActor, VolumeActor>(
        *objectDB);
    for (int index : actors)
        if (SimObject* object = objectDB->GetObjectByIndex(index); object && object->IsInitialized())
            object->Uninit();
    objectDB->Clear();
    open = false;
    SendMsg(ProjectCloseEndMsg(this));
}

// ---- Initialising -----------------------------------------------------------------

void Project::Discard(std::vector<SimObject*>& objects)
{
    // Uninitialises, removes as one batch and deletes; nothing for an empty list.
    std::vector<SimObject*> listed;
    listed.swap(objects);
    objectDB->DeleteObjects(listed);
}

void Project::InitOrDiscard(const std::vector<int>& indexes, std::vector<SimObject*>& discard)
{
    for (int index : indexes) {
        SimObject* object = objectDB->GetObjectByIndex(index);
        if (!object || object->IsInitialized())
            continue;
        if (!object->Init(*settings)) {
            LogError(ProjectIssueText("Could not initialize %1 %2... object deleted.", object->GetTypeDisplayName(),
                                      object->GetName()));
            discard.push_back(object);
        }
    }
    Discard(discard);
}

void Project::InitObjects()
{
    std::vector<SimObject*> discard;
    const ObjectDB& db = *objectDB;
    InitOrDiscard(TableIndexes<BarrierActor, FloorActor, WaitSpaceActor>(db), discard);
    InitOrDiscard(TableIndexes<ElevatorActor, StairActor, EscalatorActor, RampActor, LinkActor, PathActor,
                               ServerActor, PortalActor>(db),
                  discard);
    InitOrDiscard(TableIndexes<AvatarActor, VisOnlyActor, CordonActor, VolumeActor>(db), discard);
    InitOrDiscard(TableIndexes<Zone>(db), discard);
    InitOrDiscard(TableIndexes<SimulationRun>(db), discard);
    InitOrDiscard(TableIndexes<Timetable>(db), discard);
    std::vector<int> rest;
    for (int index : db.GetAllObjectIndexes())
        if (IsProjectObject(db.GetObjectByIndex(index)))
            rest.push_back(index);
    InitOrDiscard(rest, discard);
}

void Project::RebuildNetwork()
{
    // Rebuilding one actor may change the attributes of others (the floors
    // it rests on), so the table is copied before the walk.
    std::vector<NetworkActor*> actors;
    for (const auto& entry : objectDB->GetKindTables().Get<NetworkActor>())
        actors.push_back(entry.second);
    for (NetworkActor* actor : actors)
        actor->RebuildNetworkReferences();
    // Hook: then Zone::UpdateMembership on every zone, once zones exist; the
    // zone table is empty until then.
}

// ---- Validation and compilation ------------------------------------------------------

bool Project::ValidateObjects(const ObjectPredicate& filter, IssueSet& issues) const
{
    bool valid = true;
    for (int index : objectDB->GetAllObjectIndexes()) {
        SimObject* object = objectDB->GetObjectByIndex(index);
        if (!object || !object->IsEnabled() || (filter && !filter(object)))
            continue;
        issues.PushObjectContext(object);
        const bool objectValid = object->Validate(issues);
        issues.PopContext();
        valid = objectValid && valid;
    }
    return valid;
}

bool Project::Validate(const ObjectPredicate& filter, IssueSet& issues) const
{
    if (!open)
        return false;
    issues.PushObjectNameContext("Settings");
    const bool settingsValid = settings->Validate(*objectDB, issues);
    issues.PopContext();
    const bool objectsValid = ValidateObjects(filter, issues);
    return settingsValid && objectsValid;
}

bool Project::Validate(IssueSet& issues) const { return Validate(&Project::IsSimulationObject, issues); }

bool Project::ValidationAttempt(int attempt)
{
    std::string line = TranslateString("ctxProject", "Validating project: Attempt %1");
    FormatArg(line, ToString(attempt));
    zr::GlobalLog().WriteLevel(zr::kLogVerbose) << line << std::endl;

    std::vector<SimObject*> discard;
    for (int index : objectDB->GetAllObjectIndexes()) {
        SimObject* object = objectDB->GetObjectByIndex(index);
        if (!object)
            continue;
        IssueSet issues;
        if (object->Validate(issues) || (issues.GetCount(3) == 0 && issues.GetCount(4) == 0))
            continue;
        LogError(ProjectIssueText("%1 '%2' failed to validate and will be deleted:",
                                  UpperFirst(object->GetTypeDisplayName()), object->GetName()));
        for (const std::shared_ptr<Issue>& issue : issues.GetIssues())
            LogError("    -> " + issue->Compile(objectDB).summary);
        discard.push_back(object);
    }
    const bool deleted = !discard.empty();
    Discard(discard);
    return deleted;
}

void Project::CompileOrDiscard(const std::vector<int>& indexes, std::vector<SimObject*>& discard)
{
    for (int index : indexes) {
        SimObject* object = objectDB->GetObjectByIndex(index);
        if (!object)
            continue;
        if (!object->CompileForSimulation(*settings)) {
            LogError(ProjectIssueText("Could not prepare %1 %2 for simulation... object deleted.",
                                      object->GetTypeDisplayName(), object->GetName()));
            discard.push_back(object);
        }
    }
    Discard(discard);
}

bool Project::CompileForSimulation()
{
    if (compiled)
        return true;
    for (int index : objectDB->GetAllObjectIndexes())
        if (SimObject* object = objectDB->GetObjectByIndex(index))
            object->PrepareForCompile();
    // Deleting an object can invalidate those that referred to it, so the
    // attempts go on until one deletes nothing.
    for (int attempt = 1; ValidationAttempt(attempt); ++attempt) {
    }
    std::vector<SimObject*> discard;
    const ObjectDB& db = *objectDB;
    CompileOrDiscard(TableIndexes<ElevatorActor>(db), discard);
    CompileOrDiscard(TableIndexes<ElevatorBank>(db), discard);
    CompileOrDiscard(KindIndexes(db, SimObjectActor), discard);
    CompileOrDiscard(TableIndexes<Zone>(db), discard);
    CompileOrDiscard(KindIndexes(db, SimObjectEvent), discard);
    std::vector<int> rest;
    for (int index : db.GetAllObjectIndexes())
        if (const SimObject* object = db.GetObjectByIndex(index); IsProjectObject(object) && !object->IsCompiled())
            rest.push_back(index);
    CompileOrDiscard(rest, discard);
    compiled = true;
    return true;
}

bool Project::DeleteCompile()
{
    if (!compiled)
        return true;
    for (int index : KindIndexes(*objectDB, SimObjectAgent))
        objectDB->DeleteObjectAt(index);
    const std::vector<int> events = KindIndexes(*objectDB, SimObjectEvent);
    for (int index : events)
        if (SimObject* object = objectDB->GetObjectByIndex(index))
            object->Uninit();
    std::vector<int> order = TableIndexes<Dispatch>(*objectDB);
    order.insert(order.end(), events.begin(), events.end());
    for (int index : TableIndexes<Zone>(*objectDB))
        order.push_back(index);
    for (int index : KindIndexes(*objectDB, SimObjectActor))
        order.push_back(index);
    for (int index : TableIndexes<Timetable>(*objectDB))
        order.push_back(index);
    for (int index : objectDB->GetAllObjectIndexes())
        order.push_back(index);
    for (int index : order)
        if (SimObject* object = objectDB->GetObjectByIndex(index))
            object->DeleteCompile();
    compiled = false;
    return true;
}

// ---- Saving ---------------------------------------------------------------------------

bool Project::SaveToFile(const std::string& path)
{
    const int fileNameId = SettingsAttr::FileName::TypeId();
    const int workingPathId = SettingsAttr::WorkingPath::TypeId();
    const std::string oldFileName = SettingText(*settings, fileNameId);
    const std::string oldWorkingPath = SettingText(*settings, workingPathId);

    SetSettingText(*settings, fileNameId, path);
    if (!open || oldWorkingPath.empty())
        SetSettingText(*settings, workingPathId, GetFolderPart(path));

    std::string failure;
    bool saved = true;
    RunProgressTask(TranslateString("ctxDefault", "Saving..."), [&] {
        try {
            QXProjectData data(path);
            data.Save(*objectDB, *settings);
        } catch (const zr::Exception& error) {
            failure = error.what();
            saved = false;
        }
    });
    if (saved)
        return true;
    std::string line = TranslateString("ctxProjectIssue", "Unable to save: %1");
    LogError(FormatArg(line, failure));
    SetSettingText(*settings, fileNameId, oldFileName);
    SetSettingText(*settings, workingPathId, oldWorkingPath);
    return false;
}

void Project::SaveTo(ProjectData& data) { data.Save(*objectDB, *settings); }

// ---- State ------------------------------------------------------------------------------

Selection& Project::GetSelection() { return objectDB->GetSelection(); }

const Selection& Project::GetSelection() const { return objectDB->GetSelection(); }

int Project::GetCreatedAgentCount() const
{
    // Hook: the sum of Event::GetCreatedAgentCount over the event table joins
    // when events exist; the base count of an event is 0.
    return 0;
}

std::string Project::GetWorkingPath() const
{
    return open ? SettingText(*settings, SettingsAttr::WorkingPath::TypeId()) : std::string();
}

bool Project::HasFileName() const
{
    return open && !SettingText(*settings, SettingsAttr::FileName::TypeId()).empty();
}

void Project::OnObjectPreRemove(const ObjectPreRemoveMsg& message)
{
    Attribute* bookmark = settings->FindAttributeForUpdate(SettingsAttr::DefaultBookmark::TypeId());
    if (!bookmark)
        return;
    const qx::GlobalID current = bookmark->GetData().GetGlobalID();
    if (current == qx::GlobalID::Nil())
        return;
    for (const SimObject* object : message.objects) {
        if (object && object->GetGlobalID() == current) {
            bookmark->SetValue(qx::GlobalID::Nil());
            return;
        }
    }
}
