#include "model/objects/SimObject.h"

#include <functional>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/IdentifierText.h"
#include "app/Log.h"
#include "app/ThreadedLogger.h"
#include "attributes/Attribute.h"
#include "attributes/AttributeDataEnums.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/ColorAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "core/FileNameSanitizer.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/Paths.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectDisplayColor.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/objects/ObjectTypeTraits.h"
#include "model/objects/Selection.h"
#include "model/objects/SimObjectAttr.h"

namespace {

// Pushes the object and the attribute as issue contexts for the lifetime of
// the guard, so every return path pops both.
class ObjectAttributeContext {
public:
    ObjectAttributeContext(IssueSet& issues, const SimObject* object, const Attribute* attribute)
        : issues(issues)
    {
        issues.PushObjectContext(object);
        issues.PushAttributeContext(attribute);
    }
    ~ObjectAttributeContext()
    {
        issues.PopContext();
        issues.PopContext();
    }
    ObjectAttributeContext(const ObjectAttributeContext&) = delete;
    ObjectAttributeContext& operator=(const ObjectAttributeContext&) = delete;

private:
    IssueSet& issues;
};

// The attribute's own value check: a value that is not acceptable is reported
// as missing (empty and not allowed to be) or invalid.
bool CheckAttributeValue(const Attribute& attribute, IssueSet& issues)
{
    if (attribute.IsValueValid())
        return true;
    const bool missing = !attribute.HasAnyFlag(Attribute::EmptyAllowed) && attribute.GetData().IsEmpty();
    // The factories carry the declaration's own issue titles.
    issues.AddIssue(missing ? MakeMissingValueIssue(&attribute) : MakeInvalidValueIssue(&attribute));
    return false;
}

void SetIssueNumber(Issue& issue, const std::string& key, int value)
{
    issue.AddIntData(key, value);
}

void SetIssueNumber(Issue& issue, const std::string& key, double value)
{
    issue.SetDataDouble(key, value);
}

template <class T>
bool CheckRange(const SimObject* object, const Attribute& attribute, T value, T minimum, T maximum,
                IssueSet& issues)
{
    constexpr int S_aboveMaximum = 6005;
    constexpr int S_belowMinimum = 6006;
    const bool below = value < minimum;
    if (!below && !(value > maximum))
        return true;
    ObjectAttributeContext context(issues, object, &attribute);
    auto issue = std::make_shared<AttributeIssue>(below ? S_belowMinimum : S_aboveMaximum, &attribute);
    issue->SetDataString("DataValueName", "Value");
    SetIssueNumber(*issue, "DataValue", value);
    SetIssueNumber(*issue, below ? "DataMin" : "DataMax", below ? minimum : maximum);
    issues.AddIssue(std::move(issue));
    return false;
}

bool ColorsClose(const Color& a, const Color& b)
{
    constexpr float S_tolerance = 0.0001f;
    return std::fabs(a.r - b.r) <= S_tolerance && std::fabs(a.g - b.g) <= S_tolerance &&
           std::fabs(a.b - b.b) <= S_tolerance && std::fabs(a.a - b.a) <= S_tolerance;
}

void ForEachReference(const AttributeData& value, const std::function<void(const AttributeObjectReference&)>& visit)
{
    std::vector<AttributeObjectReference> references;
    value.GetObjectReferences(references);
    for (const AttributeObjectReference& reference : references)
        visit(reference);
}

}  // namespace

SimObject::SimObject(const qx::GlobalID& globalId, int index, std::string name)
    : BaseObject(globalId, index, std::move(name))
{
    // The set calls back into this object's virtual operations only when an
    // attribute is written, which never happens during construction.
    attributes.BindOwner(*this);
    AddAttribute(std::make_unique<SimObjectAttr::ObjectColor>());
}

SimObject::~SimObject()
{
    for (std::unique_ptr<SimObject>& owned : ownedObjects)
        owned.reset();
    ownedObjects.clear();
    attributes.Clear();
    objectDB = nullptr;
}

// ---- Identity ------------------------------------------------------------------

std::string SimObject::GetTypeText() const
{
    return GetTypeDisplayName();
}

std::string SimObject::GetIndexText() const
{
    return IntToString(GetIndex());
}

void SimObject::StoreName(const std::string& name)
{
    if (name == GetName())
        return;
    std::string oldName = GetName();
    BaseObject::StoreName(name);
    if (objectDB)
        objectDB->NotifyNameChange(this, oldName);
}

void SimObject::SetIndex(int index)
{
    if (objectDB)
        objectDB->SetObjectIndex(this, index);
    else
        StoreIndex(index);
}

void SimObject::SetGlobalID(const qx::GlobalID& globalId)
{
    if (objectDB)
        objectDB->SetObjectGlobalID(this, globalId);
    else
        StoreGlobalID(globalId);
}

bool SimObject::SetName(const std::string& name)
{
    if (objectDB)
        return objectDB->RenameObject(this, name);
    StoreName(name);
    return true;
}

bool SimObject::HasValidIdentity() const
{
    return GetIndex() >= 0 && GetGlobalID() != qx::GlobalID::Nil();
}

// ---- Kind ------------------------------------------------------------------------

int SimObject::GetSubTypeId() const
{
    return 0;
}

std::string SimObject::GetSubTypeName() const
{
    return GetObjectTypeIdentifier(GetTypeId());
}

std::string SimObject::GetTypeDisplayName() const
{
    return GetObjectTypeName(GetTypeId());
}

const ObjectTypeTraits& SimObject::GetTypeTraits() const
{
    return GetObjectTypeTraits(GetTypeId(), GetSubTypeId());
}

void SimObject::Describe(zr::Log& log) const
{
    // The labels are padded to one width so that the values line up.
    log << "Object Name        : " << GetName() << "\n";
    log << "Object Type        : " << GetTypeDisplayName() << "\n";
    log << "Object Global ID   : " << qx::GlobalIDToString(GetGlobalId()) << "\n";
    log << "Object Internal ID : " << IntToString(GetIndex()) << "\n";
    log << "\n";
    log << "<Attributes>" << "\n";
    attributes.Dump(log, "    ");
    log << "</Attributes>" << "\n";
}

void SimObject::WriteDebugFile(const std::string& folder, int number) const
{
    // An empty name stays empty; any other goes through the sanitiser, so a
    // name such as "../x" or "a/b" stays one file inside the folder.
    const std::string name = GetName().empty() ? std::string() : SanitizeFileName(GetName());
    const std::string path = JoinPath(folder, "DBG_" + IntToString(number) + "_" + name + ".txt");

    std::error_code error;
    const std::filesystem::path directory = std::filesystem::u8path(folder);
    if (!std::filesystem::is_directory(directory, error)) {
        // One level only: a folder whose parent is missing as well is left alone.
        if (!std::filesystem::create_directory(directory, error) || error)
            return;
    }

    ThreadedLogger logger;
    logger.SetConsoleStreamLevel(0, zr::kLogOff);
    logger.SetConsoleStreamLevel(1, zr::kLogOff);
    if (logger.AddFileStream(path, zr::kLogVerbose, false) < 0)
        return;
    logger.WriteLevel(zr::kLogInfo);
    Describe(logger);
    // The logger's destruction flushes and closes the file.
}

zr::Log& WriteObject(zr::Log& log, const SimObject* object)
{
    if (object == nullptr)
        return log << TranslateString("ctxDefault", "<null>");
    return log << "(" << object->GetName() << ":" << IntToString(object->GetIndex()) << ")";
}

int SimObject::GetRandomSeed(int offset) const
{
    constexpr std::uint64_t S_modulus = 2147483647ULL;
    std::uint64_t hash = 0;
    if (GetName().empty()) {
        hash = GetIndex() > 0 ? static_cast<std::uint64_t>(GetIndex()) : 0;
    } else {
        hash = 0xcbf29ce484222325ULL;
        for (unsigned char byte : GetName()) {
            hash ^= byte;
            hash *= 0x100000001b3ULL;
        }
    }
    // Unsigned on purpose: a negative offset wraps exactly as stored seeds expect.
    return static_cast<int>(((hash % S_modulus) + static_cast<std::uint64_t>(static_cast<std::int64_t>(offset))) %
                            S_modulus);
}

// ---- Validation ------------------------------------------------------------------

bool SimObject::IsValid(std::string& /*reason*/) const
{
    return true;
}

bool SimObject::Validate(IssueSet& issues)
{
    bool result = true;
    attributes.ForEachAttribute([&](const Attribute* attribute) {
        if (!IsAttributeActive(*attribute))
            return;
        if (!attribute->HasAnyFlag(Attribute::NotValidated)) {
            ObjectAttributeContext context(issues, this, attribute);
            if (!CheckAttributeValue(*attribute, issues))
                result = false;
        }
        // The kind's hook runs for every active attribute, even after a failure.
        result = ValidateAttribute(attribute, issues) && result;
    });
    return result;
}

bool SimObject::ValidateAttribute(const Attribute* /*attribute*/, IssueSet& /*issues*/)
{
    return true;
}

bool SimObject::Equals(const SimObject* other) const
{
    if (!other)
        return false;
    return other->GetGlobalID() == GetGlobalID() && other->GetName() == GetName() &&
           attributes.Equals(other->attributes);
}

// ---- Life cycle --------------------------------------------------------------------

bool SimObject::Init(const Settings& /*settings*/)
{
    SetInitialized(true);
    SetDefaultColor(GetObjectDisplayColor(*this));
    ActivateReferences();
    return objectDB != nullptr;
}

void SimObject::Uninit()
{
    if (IsCompiled())
        DeleteCompile();
    // Only an initialised object has registered its references.
    if (objectDB && IsInitialized())
        DeactivateReferences();
    SetInitialized(false);
}

bool SimObject::CopyFrom(const SimObject* other)
{
    if (!other)
        return false;
    if (other == this)
        return true;
    SetIndex(other->GetIndex());
    SetGlobalID(other->GetGlobalID());
    SetName(other->GetName());
    attributes = other->attributes;
    return true;
}

bool SimObject::ReadXml(const xml::Group* group)
{
    if (!group)
        return false;
    const xml::Element* indexElement = group->GetElement("ID", false);
    SetIndex(indexElement ? ParseIntOrDefault(indexElement->GetValue(), GetIndex()) : GetIndex());
    const xml::Element* idElement = group->GetElement("GlobalID", false);
    SetGlobalID(idElement ? ParseGlobalID(idElement->GetValue(), qx::GlobalID::Nil()) : qx::GlobalID::Nil());
    SetName(group->GetName());
    // Problems of single attributes do not fail the read; they are dropped.
    IssueSet localIssues;
    localIssues.PushObjectContext(this);
    return attributes.ReadXml(group->GetGroup("Attributes", false), localIssues);
}

bool SimObject::WriteXml(xml::Group* group) const
{
    if (!group)
        return false;
    group->AddElement(std::make_unique<xml::Element>("Name", GetName()));
    group->AddElement(std::make_unique<xml::Element>("ID", GetIndex()));
    group->AddElement(std::make_unique<xml::Element>("GlobalID", qx::GlobalIDToString(GetGlobalID())));
    group->AddElement(std::make_unique<xml::Element>("ObjectType", GetObjectTypeIdentifier(GetTypeId())));
    group->AddElement(std::make_unique<xml::Element>("ObjectSubType", GetSubTypeName()));
    if (attributes.GetAttributeCount() > 0)
        attributes.WriteXml(group->AddGroup("Attributes"));
    return true;
}

bool SimObject::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    if (!IsInitialized() && !Init(settings))
        return false;
    SetCompiled(true);
    return true;
}

bool SimObject::DeleteCompile()
{
    SetCompiled(false);
    return true;
}

void SimObject::PrepareForCompile() {}

SceneObject* SimObject::AsSceneObject()
{
    return nullptr;
}

const SceneObject* SimObject::AsSceneObject() const
{
    return nullptr;
}

GroupObject* SimObject::AsGroupObject()
{
    return nullptr;
}

const GroupObject* SimObject::AsGroupObject() const
{
    return nullptr;
}

Bookmark* SimObject::AsBookmark()
{
    return nullptr;
}

const Bookmark* SimObject::AsBookmark() const
{
    return nullptr;
}

// ---- Colour --------------------------------------------------------------------------

void SimObject::SetDefaultColor(const Color& color)
{
    Attribute* attribute = FindAttributeForUpdate(SimObjectAttr::ObjectColor::TypeId());
    if (!attribute)
        return;
    const AttributeData& oldDefault = attribute->GetDefaultData();
    if (oldDefault.GetDataType() == AttributeDataEnums::DataTypeColor && ColorsClose(oldDefault.GetColor(), color))
        return;
    const bool followsDefault = attribute->GetData().IsEqual(oldDefault);
    const ColorAttributeData newDefault(color);
    attribute->SetDefaultData(newDefault);
    // A colour the user chose stays; one that followed the default moves with it.
    if (followsDefault && !attribute->HasAnyFlag(Attribute::KeepOnReset))
        attribute->SetData(newDefault);
}

void SimObject::SetColor(const Color& color)
{
    if (Attribute* attribute = FindAttributeForUpdate(SimObjectAttr::ObjectColor::TypeId()))
        attribute->SetData(ColorAttributeData(color));
}

Color SimObject::GetColor() const
{
    return GetAttributeData(SimObjectAttr::ObjectColor::TypeId()).GetColor();
}

Color SimObject::GetDisplayColor() const
{
    return GetColor();
}

// ---- References and owned objects -----------------------------------------------------

void SimObject::CollectReferencedIds(std::vector<qx::GlobalID>& ids) const
{
    attributes.ForEachAttribute([&](const Attribute* attribute) {
        if (!attribute->GetData().HoldsObjectReferences())
            return;
        ForEachReference(attribute->GetData(),
                         [&](const AttributeObjectReference& reference) { ids.push_back(reference.id); });
    });
}

int SimObject::GetOwnedObjects(std::vector<SimObject*>& objects) const
{
    for (const std::unique_ptr<SimObject>& owned : ownedObjects)
        objects.push_back(owned.get());
    return static_cast<int>(ownedObjects.size());
}

void SimObject::AddOwnedObject(std::unique_ptr<SimObject> object)
{
    if (object)
        ownedObjects.push_back(std::move(object));
}

void SimObject::GetReferencedObjectIndexes(std::vector<int>& indexes) const
{
    if (!objectDB)
        return;
    std::vector<qx::GlobalID> ids;
    CollectReferencedIds(ids);
    for (const qx::GlobalID& id : ids) {
        const int index = objectDB->GetObjectIndexById(id);
        if (index >= 0)
            indexes.push_back(index);
    }
}

void SimObject::RemoveReference(const qx::GlobalID& id, int typeId, const std::vector<int>& positions)
{
    if (Attribute* attribute = FindAttributeForUpdate(typeId))
        attribute->RemoveObjectReference(id, positions);
}

void SimObject::RemoveReferences(const std::vector<qx::GlobalID>& ids, int typeId,
                                 const std::vector<std::vector<int>>& positions)
{
    if (ids.empty())
        return;
    if (ids.size() == 1) {
        RemoveReference(ids.front(), typeId, positions.empty() ? std::vector<int>() : positions.front());
        return;
    }
    Attribute* attribute = FindAttributeForUpdate(typeId);
    if (!attribute)
        return;
    attribute->RemoveObjectReferences(ids, positions);
}

// ---- Attributes --------------------------------------------------------------------------

bool SimObject::ResetAttribute(int typeId)
{
    Attribute* attribute = FindAttributeForUpdate(typeId);
    if (!attribute)
        return false;
    if (attribute->HasAnyFlag(Attribute::KeepOnReset))
        return true;
    const std::unique_ptr<AttributeData> defaultValue = attribute->GetDefaultData().Clone();
    return attribute->SetData(*defaultValue);
}

void SimObject::ResetAttributes()
{
    // Ids first: a change handler may add or replace attributes.
    std::vector<int> typeIds;
    attributes.ForEachAttribute([&](const Attribute* attribute) { typeIds.push_back(attribute->GetTypeId()); });
    for (int typeId : typeIds)
        ResetAttribute(typeId);
}

bool SimObject::IsAttributeActive(const Attribute& attribute) const
{
    return IsAttributeInUse(attribute);
}

bool SimObject::CanAcceptAttributeValue(const Attribute& /*attribute*/, const AttributeData& /*proposed*/)
{
    return true;
}

bool SimObject::AcceptAttributeChange(const Attribute& attribute, const AttributeData& candidate)
{
    return CanAcceptAttributeValue(attribute, candidate);
}

void SimObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    // The previous value counts too: a write of another value kind can replace
    // a reference value by one that holds none, and its uses must still go.
    const bool references = attribute.GetData().HoldsObjectReferences() || previous.HoldsObjectReferences();
    if (references && IsInitialized() && objectDB) {
        RegisterReferences(previous, attribute.GetTypeId(), false);
        RegisterReferences(attribute.GetData(), attribute.GetTypeId(), true);
    }
    AfterAttributeChange(attribute, previous);
}

void SimObject::HandleReferencedAttributeChange(int /*referringTypeId*/, SimObject* /*object*/,
                                                const Attribute& /*changed*/, const AttributeData& /*previous*/)
{
}

bool SimObject::IsAttributeInUse(const Attribute& /*attribute*/) const
{
    return true;
}

Attribute* SimObject::AddAttribute(std::unique_ptr<Attribute> attribute)
{
    Attribute* added = attribute.get();
    attributes.AddAttribute(std::move(attribute));
    return added;
}

Attribute* SimObject::AddAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t flagWord)
{
    if (attribute)
        attribute->SetFlagWord(flagWord);
    return AddAttribute(std::move(attribute));
}

Attribute* SimObject::AddInternalAttribute(std::unique_ptr<Attribute> attribute)
{
    return AddAttributeWithFlags(std::move(attribute), S_internalAttributeFlags);
}

Attribute* SimObject::AddInternalAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t extra)
{
    return AddAttributeWithFlags(std::move(attribute), extra | S_internalAttributeFlags);
}

void SimObject::AddAttributeDependency(int typeId, int dependentTypeId)
{
    attributes.AddDependentAttribute(typeId, dependentTypeId);
}

const std::vector<int>& SimObject::GetAttributeDependents(int typeId) const
{
    return attributes.GetDependentAttributes(typeId);
}

bool SimObject::HasAttributeDependents(int typeId) const
{
    return attributes.HasDependentAttributes(typeId);
}

const AttributeData& SimObject::GetAttributeData(int typeId) const
{
    static const EmptyAttributeData S_empty;
    const Attribute* attribute = FindAttribute(typeId);
    return attribute ? attribute->GetData() : S_empty;
}

std::string SimObject::GetAttributeKey(int typeId) const
{
    if (const Attribute* attribute = FindAttribute(typeId))
        return attribute->GetKey();
    return TranslateString("ctxDefault", "<none>");
}

bool SimObject::IsAttributeIdInUse(int typeId) const
{
    const Attribute* attribute = FindAttribute(typeId);
    return attribute && IsAttributeInUse(*attribute);
}

void SimObject::SetAttributeValuesFrom(const AttributeSet& source)
{
    if (&source == &attributes)
        return;
    source.ForEachAttribute([&](const Attribute* from) {
        if (from->GetData().IsEqual(from->GetDefaultData()))
            return;
        if (Attribute* to = FindAttributeForUpdate(from->GetTypeId()))
            to->SetData(from->GetData());
    });
}

// ---- Enabled / visible ----------------------------------------------------------------------

bool SimObject::GetBoolAttribute(int typeId, bool fallback) const
{
    const Attribute* attribute = FindAttribute(typeId);
    return attribute ? attribute->GetData().GetBool() : fallback;
}

bool SimObject::IsEnabled() const
{
    return GetBoolAttribute(SimObjectAttr::Enabled::TypeId(), true);
}

bool SimObject::IsVisible() const
{
    return GetBoolAttribute(SimObjectAttr::Visible::TypeId(), true);
}

bool SimObject::IsDisabled() const
{
    return !GetBoolAttribute(SimObjectAttr::Enabled::TypeId(), true);
}

bool SimObject::IsHidden() const
{
    return !GetBoolAttribute(SimObjectAttr::Visible::TypeId(), true);
}

bool SimObject::IsEnabledStrict() const
{
    return GetBoolAttribute(SimObjectAttr::Enabled::TypeId(), false);
}

bool SimObject::IsVisibleStrict() const
{
    return GetBoolAttribute(SimObjectAttr::Visible::TypeId(), false);
}

void SimObject::SetEnabled(bool enabled)
{
    if (Attribute* attribute = FindAttributeForUpdate(SimObjectAttr::Enabled::TypeId()))
        attribute->SetData(BoolAttributeData(enabled));
}

void SimObject::SetVisible(bool visible)
{
    if (Attribute* attribute = FindAttributeForUpdate(SimObjectAttr::Visible::TypeId()))
        attribute->SetData(BoolAttributeData(visible));
}

bool SimObject::IsSelected() const
{
    return objectDB != nullptr && objectDB->GetSelection().IsSelected(GetIndex());
}

// ---- Range checks -----------------------------------------------------------------------------

bool SimObject::ValidateDoubleRange(const Attribute* attribute, double minimum, double maximum, IssueSet& issues)
{
    if (!attribute || !IsAttributeActive(*attribute) || attribute->HasAnyFlag(Attribute::NotValidated))
        return true;
    return CheckRange(this, *attribute, attribute->GetDouble(), minimum, maximum, issues);
}

bool SimObject::ValidateIntRange(const Attribute* attribute, int minimum, int maximum, IssueSet& issues)
{
    if (!attribute || !IsAttributeActive(*attribute) || attribute->HasAnyFlag(Attribute::NotValidated))
        return true;
    return CheckRange(this, *attribute, attribute->GetInt(), minimum, maximum, issues);
}

// ---- Change batch mark --------------------------------------------------------------------------

void SimObject::MarkChanged()
{
    const bool wasChanged = changed;
    changed = true;
    if (!wasChanged)
        OnBeginChange();
}

void SimObject::ClearChanged()
{
    const bool wasChanged = changed;
    changed = false;
    if (wasChanged)
        OnEndChange();
}

void SimObject::OnBeginChange() {}

void SimObject::OnEndChange() {}

// ---- Database link ------------------------------------------------------------------------------------

void SimObject::AfterAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    if (!objectDB)
        return;
    objectDB->NotifyAttributeChange(this, attribute, previous);
    objectDB->NotifyUsersOfAttributeChange(this, attribute, previous);
}

void SimObject::RegisterReferences(const AttributeData& value, int typeId, bool add)
{
    ForEachReference(value, [&](const AttributeObjectReference& reference) {
        if (add)
            objectDB->RegisterUse(GetIndex(), typeId, reference);
        else
            objectDB->DeregisterUse(GetIndex(), typeId, reference);
    });
}

void SimObject::ActivateReferences()
{
    if (!objectDB)
        return;
    attributes.ForEachAttribute([&](const Attribute* attribute) {
        if (attribute->GetData().HoldsObjectReferences())
            RegisterReferences(attribute->GetData(), attribute->GetTypeId(), true);
    });
}

void SimObject::DeactivateReferences()
{
    if (!objectDB)
        return;
    attributes.ForEachAttribute([&](const Attribute* attribute) {
        if (attribute->GetData().HoldsObjectReferences())
            RegisterReferences(attribute->GetData(), attribute->GetTypeId(), false);
    });
}

void SimObject::SetObjectDB(ObjectDB* db)
{
    if (!db || db == objectDB)
        return;
    if (objectDB) {
        if (IsInitialized())
            DeactivateReferences();
        DetachFromObjectDB(*objectDB);
        objectDB = nullptr;
    }
    AttachToObjectDB(*db);
    objectDB = db;
    if (IsInitialized())
        ActivateReferences();
}

void SimObject::LeaveObjectDB(ObjectDB& db)
{
    // The references are dropped from the database that removes the object.
    ObjectDB* const previous = objectDB;
    objectDB = &db;
    if (IsInitialized())
        DeactivateReferences();
    objectDB = previous;
    DetachFromObjectDB(db);
    objectDB = nullptr;
}

// ---- Flags ----------------------------------------------------------------------------------------------

void SimObject::SetInternalUpdate(bool on)
{
    flags = static_cast<std::uint8_t>(on ? (flags | S_flagInternalUpdate) : (flags & ~S_flagInternalUpdate));
}

void SimObject::SetInitialized(bool on)
{
    flags = static_cast<std::uint8_t>(on ? (flags | S_flagInitialized) : (flags & ~S_flagInitialized));
}

void SimObject::SetCompiled(bool on)
{
    flags = static_cast<std::uint8_t>(on ? (flags | S_flagCompiled) : (flags & ~S_flagCompiled));
}

namespace {

// The identifiers of a set value (any other kind holds none).
GlobalIDSetAttributeData ReadIdSet(const AttributeData& value)
{
    GlobalIDSetAttributeData set;
    set.Copy(value);
    return set;
}

}  // namespace

void SimObject::AddGlobalIDToSetAttribute(int typeId, const qx::GlobalID& id)
{
    ChangeIdSetAttribute(typeId, [&](GlobalIDSetAttributeData& set) { return set.Insert(id); });
}

void SimObject::RemoveGlobalIDFromSetAttribute(int typeId, const qx::GlobalID& id)
{
    ChangeIdSetAttribute(typeId, [&](GlobalIDSetAttributeData& set) { return set.Remove(id); });
}

void SimObject::ChangeIdSetAttribute(int typeId, const std::function<bool(GlobalIDSetAttributeData&)>& change)
{
    GlobalIDSetAttributeData set = ReadIdSet(GetAttributeData(typeId));
    if (!change(set))
        return;
    // Bookkeeping of links between objects, not an edit by the user.
    const bool wasInternal = IsInternalUpdate();
    SetInternalUpdate(true);
    if (Attribute* attribute = FindAttributeForUpdate(typeId))
        attribute->SetData(set);
    SetInternalUpdate(wasInternal);
}
