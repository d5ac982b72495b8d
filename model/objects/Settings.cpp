#include "model/objects/Settings.h"

#include <filesystem>
#include <system_error>

#include "app/Log.h"
#include "attributes/AttributeData.h"
#include "attributes/AttributeDataLookup.h"
#include "core/MessageFormat.h"
#include "core/Paths.h"
#include "core/Vec3d.h"
#include "core/xml/Group.h"
#include "model/issues/AttributeIssue.h"
#include "core/FineRandomGenerator.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SettingsChangeMsg.h"
#include "model/issues/SettingsIssue.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"

namespace {

const char* const kAttributesGroup = "Attributes";

// Flag words of the declarations.
constexpr std::uint32_t kUncompared = Attribute::NotCompared | Attribute::NotValidated;  // 36
constexpr std::uint32_t kInternal = 54;

template <class Declaration>
void Add(AttributeSet& set, std::uint32_t flags)
{
    auto attribute = std::make_unique<Declaration>();
    attribute->SetFlagWord(flags);
    set.AddAttribute(std::move(attribute));
}

// Values are read and written by type id; a set that lost an attribute (the
// set is open to callers) reads the type's empty value and ignores writes
// rather than failing.
const AttributeData& ValueOf(const AttributeSet& set, int typeId)
{
    return GetAttributeDataOrEmpty(set, typeId);
}

template <class T>
void Store(AttributeSet& set, int typeId, const T& value)
{
    if (Attribute* attribute = set.FindAttributeForUpdate(typeId))
        attribute->SetValue(value);
}

bool ResetToDefault(Attribute& attribute)
{
    if (attribute.HasAnyFlag(Attribute::KeepOnReset))
        return false;
    return attribute.SetData(attribute.GetDefaultData());
}

// Checks one settings attribute against the project's objects, as the object
// database's attribute validator will once it exists: the references first
// (the default bookmark, when set, must name a bookmark of the database; a
// failed reference skips the value check), then the value itself.
bool CheckAttribute(const Attribute& attribute, const ObjectDB& objects, IssueSet& issues)
{
    if (attribute.GetTypeId() == SettingsAttr::DefaultBookmark::TypeId()) {
        const qx::GlobalID id = attribute.GetData().GetGlobalID();
        if (id != qx::GlobalID()) {
            // Bookmarks only; the declaration's shared filter says the same
            // once object filters exist.
            const SimObject* object = objects.GetObjectById(id);
            std::shared_ptr<ReferenceAttributeIssue> issue;
            if (object == nullptr)
                issue = MakeUnknownObjectsIssue(1);
            else if (object->GetTypeId() != SimObjectBookmark)
                issue = MakeWrongTypeObjectsIssue({id});
            if (issue) {
                issue->ApplyAttributeTexts(&attribute);
                issues.AddIssue(issue);
                return false;
            }
        }
    }
    if (attribute.IsValueValid())
        return true;
    const bool missing = !attribute.HasAnyFlag(Attribute::EmptyAllowed) && attribute.GetData().IsEmpty();
    issues.AddIssue(missing ? MakeMissingValueIssue(&attribute) : MakeInvalidValueIssue(&attribute));
    return false;
}

}  // namespace

Settings::Settings()
{
    // The callbacks go in first so that every attribute added receives them.
    InstallCallbacks();
    using namespace SettingsAttr;
    Add<FileName>(attributes, kUncompared);
    Add<WorkingPath>(attributes, kUncompared);
    Add<XSIExportVersion>(attributes, kUncompared);
    // Translated now rather than once per process, so a language chosen
    // before the project is made applies.
    auto debugFolder = std::make_unique<DebugFolder>(StringAttributeData(TranslateString("ctxDefault", "debug")));
    debugFolder->SetFlagWord(Attribute::NotValidated);
    attributes.AddAttribute(std::move(debugFolder));
    Add<FrameRate>(attributes, 0);
    Add<SimTimeRange>(attributes, 0);
    Add<RandomSeed>(attributes, 0);
    Add<PopulationMultiplier>(attributes, 0);
    Add<DumpSurfaceMaps>(attributes, 0);
    Add<DumpCostTrees>(attributes, 0);
    Add<ManipulatorAnchored>(attributes, kInternal);
    Add<ManipulatorAxisX>(attributes, kInternal);
    Add<ManipulatorAxisY>(attributes, kInternal);
    Add<ManipulatorAxisZ>(attributes, kInternal);
    Add<DefaultBookmark>(attributes, Attribute::EmptyAllowed);
    Add<ActionLogEnabled>(attributes, kInternal);
    Add<ProjectOriginEnabled>(attributes, 0);
    Add<ProjectOrigin>(attributes, 0);
}

Settings::~Settings()
{
    // Attributes go before the generator and the manager, as they were added after.
    attributes.Clear();
    randomGenerator.reset();
}

void Settings::InstallCallbacks()
{
    attributes.SetChangeValidator([](const Attribute&, const AttributeData&) { return true; });
    attributes.SetChangeHandler(
        [this](const Attribute& attribute, const AttributeData& previous) { AnnounceChange(attribute, previous); });
}

void Settings::AnnounceChange(const Attribute& attribute, const AttributeData& previous)
{
    SettingsChangeMsg message(this, &attribute, previous.Clone());
    SendMsg(message);
}

bool Settings::CopyFrom(const Settings* other)
{
    attributes.ForEachAttributeForUpdate([](Attribute& attribute) { ResetToDefault(attribute); });
    if (other)
        attributes = other->attributes;  // clones get this set's callbacks; not announced
    return true;
}

bool Settings::ReadXml(const xml::Group* group)
{
    const xml::Group* stored = group ? group->GetGroup(kAttributesGroup, false) : nullptr;
    if (!stored)
        return false;
    return attributes.ReadXml(stored);
}

bool Settings::WriteXml(xml::Group* group) const
{
    if (!group)
        return false;
    return attributes.WriteXml(group->AddGroup(kAttributesGroup));
}

bool Settings::Validate(const ObjectDB& objects, IssueSet& issues) const
{
    bool result = true;
    attributes.ForEachAttribute([&](const Attribute* attribute) {
        if (attribute->HasAnyFlag(Attribute::NotValidated))
            return;
        issues.PushAttributeContext(attribute);
        if (!CheckAttribute(*attribute, objects, issues))
            result = false;
        issues.PopContext();
    });

    const std::string workingPath = ValueOf(attributes, SettingsAttr::WorkingPath::TypeId()).GetString();
    if (workingPath.empty()) {
        issues.AddIssue(MakeNoWorkingFolderIssue());
        result = false;
    } else if (!IsDirectory(workingPath)) {
        issues.AddIssue(MakeInvalidWorkingFolderIssue(workingPath));
        result = false;
    }

    const std::string debugFolder = ValueOf(attributes, SettingsAttr::DebugFolder::TypeId()).GetString();
    if (debugFolder.empty()) {
        issues.AddIssue(MakeNoDebugFolderIssue());
        result = false;
    } else if (IsAbsolutePath(debugFolder) && !IsDirectory(debugFolder)) {
        // A relative debug folder is resolved against the run's folder later.
        issues.AddIssue(MakeInvalidDebugFolderIssue(debugFolder));
        result = false;
    }
    return result;
}

void Settings::ResetRandomGenerator()
{
    randomGenerator = std::make_shared<FineRandomGenerator>(ValueOf(attributes, SettingsAttr::RandomSeed::TypeId()).GetInt());
}

int Settings::GetFrameRate() const
{
    return ValueOf(attributes, SettingsAttr::FrameRate::TypeId()).GetInt();
}

float Settings::GetPopulationMultiplier() const
{
    return static_cast<float>(ValueOf(attributes, SettingsAttr::PopulationMultiplier::TypeId()).GetDouble());
}

int Settings::GetStartTimeInSeconds() const
{
    return ValueOf(attributes, SettingsAttr::SimTimeRange::TypeId()).GetTimeRange().GetStart();
}

int Settings::GetDurationInSeconds() const
{
    const TimeRange range = ValueOf(attributes, SettingsAttr::SimTimeRange::TypeId()).GetTimeRange();
    return range.GetEnd() - range.GetStart();
}

void Settings::SetStartTimeInSeconds(int seconds)
{
    StoreTimeRange(seconds, seconds + GetDurationInSeconds());
}

void Settings::SetDurationInSeconds(int seconds)
{
    const int start = GetStartTimeInSeconds();
    StoreTimeRange(start, start + seconds);
}

void Settings::StoreTimeRange(int start, int end)
{
    // The bounded constructor raises an end below start + 1 to start + 1.
    Store(attributes, SettingsAttr::SimTimeRange::TypeId(), TimeRange(start, end));
}

void Settings::SetManipulatorAxes(const Vec3d& axisX, const Vec3d& axisY, const Vec3d& axisZ)
{
    using namespace SettingsAttr;
    Store(attributes, ManipulatorAnchored::TypeId(), true);
    Store(attributes, ManipulatorAxisX::TypeId(), axisX);
    Store(attributes, ManipulatorAxisY::TypeId(), axisY);
    Store(attributes, ManipulatorAxisZ::TypeId(), axisZ);
}

bool Settings::ResetManipulator()
{
    using namespace SettingsAttr;
    for (int typeId : {ManipulatorAnchored::TypeId(), ManipulatorAxisX::TypeId(), ManipulatorAxisY::TypeId()}) {
        if (Attribute* attribute = FindAttributeForUpdate(typeId))
            ResetToDefault(*attribute);
    }
    Attribute* axisZ = FindAttributeForUpdate(ManipulatorAxisZ::TypeId());
    if (!axisZ)
        return false;
    if (axisZ->HasAnyFlag(Attribute::KeepOnReset))
        return true;
    return ResetToDefault(*axisZ);
}

void Settings::DumpToLog(zr::Log& log) const
{
    attributes.Dump(log, "");
}

void Settings::DumpToFile(const std::string& utf8Path) const
{
    zr::Log log;
    if (log.AddFileStream(utf8Path, 1, false) < 0)
        return;
    log.Lock();
    log.SetConsoleStreamLevel(0, 6);
    log.SetConsoleStreamLevel(1, 6);
    log.Unlock();
    log.WriteLevel(2);
    attributes.Dump(log, "");
}

std::string Settings::GetAttributeKey(int typeId) const
{
    if (const Attribute* attribute = FindAttribute(typeId))
        return attribute->GetKey();
    return TranslateString("ctxDefault", "<none>");
}

bool Settings::Equals(const Settings* other) const
{
    return other && attributes.Equals(other->attributes);
}

bool IsDirectory(const std::string& utf8Path)
{
    std::error_code error;
    const bool directory = std::filesystem::is_directory(std::filesystem::u8path(utf8Path), error);
    return !error && directory;
}
