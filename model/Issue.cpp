#include "model/Issue.h"

#include "attributes/Attribute.h"

Issue::Issue(int code, int severity) : code(code), severity(severity) {}

Issue::~Issue() = default;

void Issue::SetData(const std::string& key, const std::string& text)
{
    data[key] = text;
}

const std::string& Issue::GetData(const std::string& key) const
{
    static const std::string S_empty;
    auto it = data.find(key);
    return it == data.end() ? S_empty : it->second;
}

bool Issue::HasData(const std::string& key) const
{
    return data.count(key) != 0;
}

void Issue::BindAttribute(const Attribute* attribute)
{
    if (!attribute)
        return;
    SetData("AttributeName", attribute->GetKey());
    SetData("AttributeDisplayName", attribute->GetDisplayName());
}

void Issue::SetAttributePath(const std::string& path)
{
    SetData("AttributePath", path);
}

std::string Issue::GetMessage() const
{
    return std::string();
}
