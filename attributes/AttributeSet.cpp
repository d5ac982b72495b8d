#include "attributes/AttributeSet.h"

#include "app/Log.h"
#include "attributes/AttributeOwner.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "core/xml/Group.h"
#include "attributes/AttributeIssueSink.h"

AttributeSet::AttributeSet() = default;

AttributeSet::AttributeSet(const AttributeSet& other)
    : activePredicate(other.activePredicate),
      changeValidator(other.changeValidator),
      changeHandler(other.changeHandler),
      dependents(other.dependents ? std::make_unique<DependencyTable>(*other.dependents) : nullptr)
{
    AddClonesOf(other);
}

AttributeSet::AttributeSet(AttributeSet&& other)
    : activePredicate(std::move(other.activePredicate)),
      changeValidator(std::move(other.changeValidator)),
      changeHandler(std::move(other.changeHandler)),
      dependents(std::move(other.dependents))
{
    for (auto& [id, attribute] : other.attributes)
        AddAttribute(std::move(attribute));
    other.attributes.clear();
    other.keyIndex.clear();
}

AttributeSet& AttributeSet::operator=(const AttributeSet& other)
{
    if (this == &other)
        return *this;
    Clear();
    AddClonesOf(other);
    dependents = other.dependents ? std::make_unique<DependencyTable>(*other.dependents) : nullptr;
    return *this;
}

AttributeSet::~AttributeSet()
{
    Clear();
}

void AttributeSet::AddClonesOf(const AttributeSet& other)
{
    for (const auto& [id, attribute] : other.attributes)
        AddAttribute(attribute->Clone());
}

void AttributeSet::AddAttribute(Attribute* attribute)
{
    AddAttribute(std::unique_ptr<Attribute>(attribute));
}

void AttributeSet::AddAttribute(std::unique_ptr<Attribute> attribute)
{
    if (!attribute)
        return;
    const int id = attribute->GetTypeId();
    attribute->SetChangeValidator(changeValidator);
    attribute->SetChangeHandler(changeHandler);
    keyIndex[attribute->GetKey()] = id;
    attributes[id] = std::move(attribute);  // deletes an attribute of the same id
}

bool AttributeSet::RemoveAttribute(int typeId)
{
    auto it = attributes.find(typeId);
    if (it == attributes.end())
        return false;
    keyIndex.erase(it->second->GetKey());
    attributes.erase(it);
    return true;
}

void AttributeSet::Clear()
{
    attributes.clear();
    keyIndex.clear();
    dependents.reset();
}

const Attribute* AttributeSet::FindAttribute(int typeId) const
{
    auto it = attributes.find(typeId);
    return it == attributes.end() ? nullptr : it->second.get();
}

Attribute* AttributeSet::FindAttributeForUpdate(int typeId)
{
    auto it = attributes.find(typeId);
    return it == attributes.end() ? nullptr : it->second.get();
}

bool AttributeSet::HasAttribute(int typeId) const
{
    return attributes.count(typeId) != 0;
}

const Attribute* AttributeSet::FindAttributeByKey(const std::string& key) const
{
    auto it = keyIndex.find(key);
    return it == keyIndex.end() ? nullptr : FindAttribute(it->second);
}

Attribute* AttributeSet::FindAttributeByKey(const std::string& key)
{
    auto it = keyIndex.find(key);
    return it == keyIndex.end() ? nullptr : FindAttributeForUpdate(it->second);
}

int AttributeSet::GetAttributeId(const std::string& key) const
{
    auto it = keyIndex.find(key);
    return it == keyIndex.end() ? -1 : it->second;
}

bool AttributeSet::HasAttributeKey(const std::string& key) const
{
    return keyIndex.count(key) != 0;
}

const std::string& AttributeSet::GetAttributeKey(int typeId) const
{
    static const std::string S_empty;
    const Attribute* attribute = FindAttribute(typeId);
    return attribute ? attribute->GetKey() : S_empty;
}

void AttributeSet::ForEachAttribute(const Visitor& visitor) const
{
    for (const auto& [id, attribute] : attributes)
        visitor(attribute.get());
}

void AttributeSet::ForEachAttributeForUpdate(const std::function<void(Attribute&)>& visitor)
{
    for (auto& [id, attribute] : attributes)
        visitor(*attribute);
}

void AttributeSet::SetActivePredicate(ActivePredicate predicate)
{
    activePredicate = std::move(predicate);
}

void AttributeSet::SetChangeValidator(Attribute::ChangeValidator validator)
{
    for (auto& [id, attribute] : attributes)
        attribute->SetChangeValidator(validator);
    changeValidator = std::move(validator);
}

void AttributeSet::SetChangeHandler(Attribute::ChangeHandler handler)
{
    for (auto& [id, attribute] : attributes)
        attribute->SetChangeHandler(handler);
    changeHandler = std::move(handler);
}

void AttributeSet::BindOwner(AttributeOwner& owner)
{
    AttributeOwner* o = &owner;
    SetActivePredicate([o](const Attribute& a) { return o->IsAttributeActive(a); });
    SetChangeValidator([o](const Attribute& a, const AttributeData& d) { return o->AcceptAttributeChange(a, d); });
    SetChangeHandler([o](const Attribute& a, const AttributeData& d) { o->HandleAttributeChange(a, d); });
}

void AttributeSet::AddDependentAttribute(int typeId, int dependentTypeId)
{
    if (!dependents) {
        dependents = std::make_unique<DependencyTable>(8);
        dependents->max_load_factor(1.0f);
    }
    (*dependents)[typeId].push_back(dependentTypeId);
}

const std::vector<int>& AttributeSet::GetDependentAttributes(int typeId) const
{
    static const std::vector<int> S_none;
    if (!dependents)
        return S_none;
    auto it = dependents->find(typeId);
    return it == dependents->end() ? S_none : it->second;
}

bool AttributeSet::HasDependentAttributes(int typeId) const
{
    return dependents && dependents->count(typeId) != 0;
}

bool AttributeSet::Equals(const AttributeSet& other) const
{
    if (this == &other)
        return true;
    if (attributes.size() != other.attributes.size())
        return false;
    for (const auto& [id, attribute] : attributes) {
        const Attribute* theirs = other.FindAttribute(id);
        if (!theirs)
            return false;
        if (attribute->HasAnyFlag(Attribute::NotCompared))
            continue;
        if (!attribute->IsEqual(*theirs))
            return false;
    }
    return true;
}

bool AttributeSet::ReadXml(const xml::Group* group, AttributeIssueSink& issues)
{
    if (!group)
        return false;
    // Reset first, so attributes the file does not mention end at their defaults.
    // The reset runs the owner's change handler, which may add or replace
    // attributes of this set: walk a list of ids, not the map itself.
    std::vector<int> typeIds;
    typeIds.reserve(attributes.size());
    for (const auto& [id, attribute] : attributes)
        typeIds.push_back(id);
    for (int id : typeIds) {
        Attribute* attribute = FindAttributeForUpdate(id);
        if (!attribute || attribute->HasAnyFlag(Attribute::KeepOnReset))
            continue;
        attribute->SetData(attribute->GetDefaultData());
    }
    std::vector<const xml::Group*> children;
    group->GetGroups(children);
    for (const xml::Group* child : children) {
        const std::string& name = child->GetName();
        Attribute* attribute = FindAttributeByKey(name);
        if (!attribute) {
            issues.ReportUnknownProperty(name);
            continue;
        }
        if (attribute->HasAnyFlag(Attribute::NotSaved)) {
            std::string text = TranslateString(
                "ctxAttributeIssue", "Skipping read of attribute %1 as attribute is not configured to be saved");
            zr::GlobalLog().WriteLevel(zr::kLogDebug) << FormatArg(text, name) << std::endl;
            continue;
        }
        if (!attribute->ReadXml(child)) {
            issues.ReportUnreadableData(attribute, name);
        }
    }
    return true;
}

bool AttributeSet::ReadXml(const xml::Group* group)
{
    // Reading without a receiver: problems are dropped, as the caller asked.
    struct DroppingSink final : AttributeIssueSink {
        void ReportUnknownProperty(const std::string&) override {}
        void ReportUnreadableData(const Attribute*, const std::string&) override {}
        void ReportMissingValue(const Attribute*) override {}
        void ReportInvalidValue(const Attribute*) override {}
    } dropped;
    return ReadXml(group, dropped);
}

bool AttributeSet::WriteXml(xml::Group* group) const
{
    if (!group)
        return false;
    for (const auto& [id, attribute] : attributes) {
        if (attribute->HasAnyFlag(Attribute::NotSaved))
            continue;
        attribute->WriteXml(group->AddGroup(attribute->GetKey()));
    }
    return true;
}

bool AttributeSet::Validate(AttributeIssueSink& issues) const
{
    bool ok = true;
    for (const auto& [id, attribute] : attributes) {
        if (activePredicate && !activePredicate(*attribute))
            continue;
        if (attribute->HasAnyFlag(Attribute::NotValidated) || attribute->IsValueValid())
            continue;
        const bool missing = !attribute->HasAnyFlag(Attribute::EmptyAllowed) && attribute->GetData().IsEmpty();
        if (missing)
            issues.ReportMissingValue(attribute.get());
        else
            issues.ReportInvalidValue(attribute.get());
        ok = false;
    }
    return ok;
}

void AttributeSet::Dump(zr::Log& log, const std::string& indent) const
{
    log << indent << "Attribute Count: " << IntToString(GetAttributeCount()) << std::endl;
    const std::string inner = indent + "  ";
    for (const auto& [id, attribute] : attributes)
        attribute->Dump(log, inner);
}
