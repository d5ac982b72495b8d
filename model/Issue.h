#pragma once

// Least form of a validation issue: a code, a severity and keyed text data.
// The issue layer extends it (context stamping, titles, fixes).

#include <map>
#include <string>

class Attribute;

class Issue {
public:
    Issue(int code, int severity);
    virtual ~Issue();

    int GetCode() const { return code; }
    int GetSeverity() const { return severity; }

    /// Stores the text under the key, replacing an earlier entry.
    void SetData(const std::string& key, const std::string& text);
    /// The text of the key, or a shared empty text.
    const std::string& GetData(const std::string& key) const;
    bool HasData(const std::string& key) const;

    /// Stores "AttributeName" (the key) and "AttributeDisplayName" (the
    /// translated display name); nothing for a null attribute.
    void BindAttribute(const Attribute* attribute);
    /// Stores the text as "AttributePath".
    void SetAttributePath(const std::string& path);

    /// The message shown for the issue, translated.
    virtual std::string GetMessage() const;

private:
    int code;
    int severity;
    std::map<std::string, std::string> data;
};
