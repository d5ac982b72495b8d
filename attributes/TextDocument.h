#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// A text held by an attribute (a script's source code), with three numeric
/// fields that travel with it. Values only copy the numeric fields, compare
/// the two optional ones and reset all three when the text is set anew.
struct TextDocument {
    std::string text;
    std::optional<int64_t> firstField;
    std::optional<int64_t> secondField;
    int64_t extraField = 0;

    /// Same text byte for byte and the same optional fields (absent equals
    /// absent only); `extraField` is not compared.
    bool operator==(const TextDocument& other) const
    {
        return firstField == other.firstField && secondField == other.secondField && text == other.text;
    }
};
