#pragma once

#include "core/xml/Node.h"

#include <string>
#include <vector>

namespace xml {

/// A named scalar value stored as text, written to XML as an empty XML
/// element with the attributes "v" (value text) and "t" (kind code).
/// A value text XML cannot carry as it is goes escaped, followed by the
/// attribute "e" (see XmlText.h); every value reads back byte for byte.
///
/// The value text is made with ToStringWithPrecision at precision 6, so reals
/// come out in fixed notation with six decimals. Readers never consult the
/// kind code: they parse the value text as the type they expect.
class Element : public Node {
public:
    /// Kind codes written to "t".
    static constexpr int S_KindNone = -1;  ///< built without a value
    static constexpr int S_KindBool = 0;   ///< "1" or "0"
    static constexpr int S_KindInt = 1;    ///< integers and lists of integers
    static constexpr int S_KindReal = 2;   ///< reals, lists of reals, numeric compounds
    static constexpr int S_KindText = 3;   ///< texts and lists of texts

    Element();
    explicit Element(std::string name);
    Element(const Element& other);
    ~Element() override;

    Element(std::string name, bool value);
    Element(std::string name, int value);
    Element(std::string name, float value);
    Element(std::string name, double value);
    Element(std::string name, const char* value);  // keeps literals from turning into bools
    Element(std::string name, const std::string& value);
    /// Lists are written as "[" + items joined by "," + "]"; "[]" when empty.
    Element(std::string name, const std::vector<int>& values);
    Element(std::string name, const std::vector<float>& values);
    Element(std::string name, const std::vector<double>& values);
    Element(std::string name, const std::vector<std::string>& values);

    /// An element holding `valueText` exactly as given under the kind code
    /// `kind`: for value forms the constructors above do not write, such as
    /// lists of number lists.
    static std::unique_ptr<Element> FromValueText(std::string name, std::string valueText, int kind);

    std::unique_ptr<Element> Clone() const;
    std::unique_ptr<Element> Clone(const std::string& newName) const;

    const Element* AsElement() const override { return this; }
    Element* AsElement() override { return this; }

    bool Write(tinyxml2::XMLNode* target, bool required) const override;
    bool Read(const tinyxml2::XMLNode* source, bool required) override;

    /// The value text.
    const std::string& GetValue() const { return value_; }
    /// The kind code (S_KindNone ... S_KindText).
    int GetType() const { return kind_; }

protected:
    Element* CloneNode() const override;

private:
    int kind_ = S_KindNone;
    std::string value_;
};

}  // namespace xml
