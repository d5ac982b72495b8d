#pragma once

// The value of an attribute whose kind (an agent action, a wait style, a
// colour scheme of agent tests, a distribution scheme over portals) belongs
// to a part of the library that is not built yet. It keeps the value's XML
// exactly as a project file held it, so opening and saving a project loses
// nothing, and it stands for the declaration's default while nothing was
// read. Code that needs the value's meaning (compiling for a simulation)
// refuses until the kind's own value class replaces this one.

#include <memory>
#include <string>

#include "attributes/AttributeData.h"

namespace xml {
class Group;
}

class StoredXmlAttributeData : public AttributeData {
public:
    /// The kind's registered data type (GetOrAddDataType of the identifier);
    /// holds the declaration's default.
    StoredXmlAttributeData(const std::string& dataTypeIdentifier, const std::string& dataTypeName);
    StoredXmlAttributeData(const StoredXmlAttributeData& other);
    ~StoredXmlAttributeData() override;

    int GetDataType() const override;
    /// Same data type, and both the default or both holding the same content.
    bool IsEqual(const AttributeData& other) const override;
    bool IsValid() const override;
    /// Never: the default is a value of its own.
    bool IsEmpty() const override;
    unsigned GetElementCount() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes the content of a value of the same data type.
    void Copy(const AttributeData& source) override;
    bool IsSingleElement() const override;

    /// Keeps a copy of the child group `tag`; without one the value is the
    /// default. False only for a child `tag` that is no group.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Writes the kept group under `tag`; the default writes nothing.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// The data type's name, and "(default)" for the default.
    std::string GetString() const override;

    /// Whether the value is still the declaration's default.
    bool IsDefault() const { return stored_ == nullptr; }
    /// The kept group; null for the default.
    const xml::Group* GetStoredGroup() const { return stored_.get(); }

private:
    int dataType_;
    std::unique_ptr<xml::Group> stored_;
};
