#pragma once

// A validation issue: an integer code saying which problem it is, a level
// saying how grave it is, and a bag of typed values stored under text keys.
// The issue holds no finished text: each family (a subclass) builds its
// title, summary and description from the stored values when the issue is
// compiled, looking objects up in the store at that moment, so a renamed
// object shows its current name and a deleted one shows as "<unknown>".
//
// Issues are created by their family's factories, shared through
// std::shared_ptr and never copied. Once added to an issue set they are only
// read; Compile and the text helpers are const and may run on any thread
// while nobody changes the issue.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GlobalID.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/IssueEnums.h"

class Attribute;
class AttributeData;
class ObjectContainer;

class Issue : public IssueEnums {
public:
    using ObjectStore = std::shared_ptr<ObjectContainer>;

    Issue(int code, int level);
    /// Level ERROR.
    explicit Issue(int code);
    virtual ~Issue();
    Issue(const Issue&) = delete;
    Issue& operator=(const Issue&) = delete;

    /// Fills `record` (its level already set) with the texts for this code.
    /// Identifiers are turned into names only through `objects`, which may be
    /// empty (then every object reads as unknown).
    virtual void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const = 0;

    int GetCode() const { return code; }
    int GetLevel() const { return level; }
    /// Factories of warnings lower the level after construction.
    void SetLevel(int newLevel) { level = newLevel; }

    /// Drops every value, then takes the new code and level.
    void Reset(int newCode, int newLevel);

    // --- the data bag: at most one value per key; the issue owns the values

    /// Stores the value, deleting an older one under the key; a null value
    /// removes the key.
    void SetData(const std::string& key, std::unique_ptr<AttributeData> value);
    /// Stores a clone of the value.
    void SetData(const std::string& key, const AttributeData& value);
    void SetDataDouble(const std::string& key, double value);
    void AddIntData(const std::string& key, int value);
    void SetDataString(const std::string& key, const std::string& value);
    void SetDataGlobalID(const std::string& key, const qx::GlobalID& value);
    void SetDataIntVector(const std::string& key, const std::vector<int>& value);
    void SetDataDoubleVector(const std::string& key, const std::vector<double>& value);
    void SetDataStringVector(const std::string& key, const std::vector<std::string>& value);
    void SetDataGlobalIDVector(const std::string& key, const std::vector<qx::GlobalID>& value);

    /// The stored value, or a shared empty value (data type 0) when the key is
    /// absent; never fails.
    const AttributeData& GetData(const std::string& key) const;
    /// True when the key holds a value whose data type is not 0 (empty).
    bool HasData(const std::string& key) const;
    /// The value's data type number, 0 when the key is absent.
    int GetDataType(const std::string& key) const;
    /// Calls `visit` once per stored value, in the map's iteration order.
    void ForEachData(const std::function<void(const AttributeData&)>& visit) const;
    void ForEachData(const std::function<void(const std::string&, const AttributeData&)>& visit) const;
    /// Deletes every stored value.
    void ClearData();

    // --- keyed setters of the shared keys

    /// "SubjectGlobalID".
    void SetSubject(const qx::GlobalID& id);
    /// "SubjectText".
    void SetSubjectText(const std::string& text);
    /// "AttributeName" = the key and "AttributeDisplayName" = the translated
    /// display name; nothing for a null attribute.
    void SetAttribute(const Attribute* attribute);
    /// "AttributePath" = JoinAttributePath(path, displayName).
    void SetAttributePath(const std::string& path, const std::string& displayName);
    /// "AttributePath" = the path with one leading "." removed.
    void SetAttributePath(const std::string& path);
    void SetAttributeTitle(const std::string& text);
    void SetAttributeDescription(const std::string& text);
    /// "FileDescription" and "FileName", each only when not empty.
    void SetFileData(const std::string& description, const std::string& name);
    /// "PathDescription" and "PathName", each only when not empty.
    void SetPathData(const std::string& description, const std::string& name);

    // --- text helpers for message builders

    std::string GetAttributeDescription() const;
    /// "AttributePath", or "Property" (translated) when that is empty.
    std::string GetAttributeLabel() const;
    /// The text of prefix + "Type".
    std::string GetPrefixedType(const std::string& prefix) const;
    /// prefix + "Path", "." and the camel-cased prefix + "Type", without a
    /// leading ".".
    std::string GetPrefixedPath(const std::string& prefix) const;
    /// The object's name, or "<unknown>" (translated) when the store has none.
    std::string GetObjectName(const ObjectStore& objects, const qx::GlobalID& id) const;
    /// The display name of the object's kind, or "<unknown>".
    std::string GetObjectTypeName(const ObjectStore& objects, const qx::GlobalID& id) const;
    /// GetObjectName of the identifier stored under the key.
    std::string FormatReference(const ObjectStore& objects, const std::string& key) const;
    /// The names of the identifiers of the list under the key, joined by ",";
    /// empty when the value is empty.
    std::string FormatReferenceList(const ObjectStore& objects, const std::string& key) const;
    /// subjectId and title from "SubjectGlobalID", else title from "SubjectText".
    void FillSubject(const ObjectStore& objects, CompiledIssue& record) const;
    /// FillSubject, then summary = "%1 property %2: %3" with the subject's
    /// kind text, "AttributeDisplayName" and `detail`.
    void BuildAttributeSummary(const ObjectStore& objects, const std::string& detail, CompiledIssue& record) const;

    /// Builds a fresh record: the level, the builder's texts and every stored
    /// object identifier. The issue is not changed.
    CompiledIssue Compile(const ObjectStore& objects) const;

protected:
    /// The text form of the value under the key; empty when absent.
    std::string GetText(const std::string& key) const;

private:
    int code;
    int level;
    std::unordered_map<std::string, std::unique_ptr<AttributeData>> data;
};

/// path + "." + ToCamelCase(displayName, ' '), the "." only when both are
/// non-empty, then one leading "." removed: ("Walk", "time distribution")
/// gives "Walk.TimeDistribution".
std::string JoinAttributePath(const std::string& path, const std::string& displayName);

/// Drops separators and capitalises each word: "time distribution" gives
/// "TimeDistribution", "CSV file" gives "CsvFile". A digit also ends a word.
std::string ToCamelCase(const std::string& text, char separator = ' ');
