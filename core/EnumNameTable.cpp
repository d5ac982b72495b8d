#include "core/EnumNameTable.h"

#include "core/MessageFormat.h"

EnumNameTable::EnumNameTable() = default;
EnumNameTable::EnumNameTable(const EnumNameTable& other) = default;
EnumNameTable& EnumNameTable::operator=(const EnumNameTable& other) = default;
EnumNameTable::EnumNameTable(EnumNameTable&& other) noexcept = default;
EnumNameTable& EnumNameTable::operator=(EnumNameTable&& other) noexcept = default;
EnumNameTable::~EnumNameTable() = default;

void EnumNameTable::SetContext(const std::string& context)
{
    if (&context != &context_)
        context_ = context;
}

void EnumNameTable::AddEntry(int value, const std::string& identifier,
                             const std::string& displayName)
{
    values_.push_back(value);
    identifiers_.push_back(identifier);
    displayNames_.push_back(displayName);
    identifierByValue_[value] = identifier;
    displayNameByValue_[value] = displayName;
    valueByIdentifier_[identifier] = value;
}

void EnumNameTable::AddEntry(int value, const std::string& identifier)
{
    AddEntry(value, identifier, identifier);
}

void EnumNameTable::SetDefaultValue(int value)
{
    defaultValue_ = value;
    hasDefaultValue_ = true;

    if (!hasDefaultIdentifier_) {
        const auto id = identifierByValue_.find(value);
        if (id != identifierByValue_.end())
            SetDefaultIdentifier(id->second);  // finds the value already set: no recursion back
    }
    if (hasDefaultDisplayName_)
        return;
    const auto name = displayNameByValue_.find(value);
    if (name != displayNameByValue_.end()) {
        defaultDisplayName_ = name->second;
        hasDefaultDisplayName_ = true;
    }
}

void EnumNameTable::SetDefaultIdentifier(std::string identifier)
{
    defaultIdentifier_ = std::move(identifier);
    hasDefaultIdentifier_ = true;

    const auto value = valueByIdentifier_.find(defaultIdentifier_);
    if (!hasDefaultValue_ && value != valueByIdentifier_.end())
        SetDefaultValue(value->second);
    if (hasDefaultDisplayName_ || value == valueByIdentifier_.end())
        return;
    const auto name = displayNameByValue_.find(value->second);
    if (name != displayNameByValue_.end()) {
        defaultDisplayName_ = name->second;
        hasDefaultDisplayName_ = true;
    }
}

void EnumNameTable::SetDefaultDisplayName(std::string displayName)
{
    defaultDisplayName_ = std::move(displayName);
    hasDefaultDisplayName_ = true;
}

const std::string& EnumNameTable::IdentifierFromValue(int value) const
{
    const auto it = identifierByValue_.find(value);
    return it != identifierByValue_.end() ? it->second : defaultIdentifier_;
}

const std::string& EnumNameTable::DisplayNameFromValue(int value) const
{
    const auto it = displayNameByValue_.find(value);
    return it != displayNameByValue_.end() ? it->second : defaultDisplayName_;
}

int EnumNameTable::ValueFromIdentifier(const std::string& identifier) const
{
    const auto it = valueByIdentifier_.find(identifier);
    return it != valueByIdentifier_.end() ? it->second : defaultValue_;
}

bool EnumNameTable::HasIdentifier(const std::string& identifier) const
{
    return valueByIdentifier_.contains(identifier);
}

std::string TranslateEnumName(const EnumNameTable& table, int value)
{
    return TranslateString(table.Context(), table.DisplayNameFromValue(value), -1);
}
