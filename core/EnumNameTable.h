#pragma once

// Enum name tables.
//
// Every enumeration gets its texts through one EnumNameTable: each enumerator
// (a 32-bit integer) has an identifier, the stable text written to project
// files, XML and CSV ("GoalLine"), and a display name shown to users after
// translation ("Goal Line"). The table answers the reverse question too, and
// every lookup that misses answers the table's default for that column.
//
// How an enumeration declares its table: one getter per enumeration owns a
// function-local static that is built AND filled inside its initialiser, so the
// filling happens exactly once under the compiler's thread-safe one-time
// initialisation and no caller ever sees a half-filled table:
//
//     const EnumNameTable& GetEndStateNameTable()
//     {
//         static const EnumNameTable table = [] {
//             EnumNameTable t;
//             t.AddEntry(0, "EndStateInSimulation", "In simulation");
//             ...
//             t.SetDefaultValue(0);          // optional
//             t.SetContext("ctxEndState");   // optional
//             return t;
//         }();
//         return table;
//     }
//
// Filled tables are immutable and read concurrently without locks.

#include "core/TextConversion.h"

#include <concepts>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Maps enumerators to identifiers and display names, and identifiers back to
/// enumerators. A plain copyable value; identifiers compare byte for byte,
/// case-sensitive and untrimmed (callers that accept looser forms normalise the
/// text before the lookup).
class EnumNameTable {
public:
    /// An empty table: misses answer -1, "<unknown>" and "Undefined"; the
    /// context is empty (translation then uses the default context).
    EnumNameTable();
    EnumNameTable(const EnumNameTable& other);
    EnumNameTable& operator=(const EnumNameTable& other);
    EnumNameTable(EnumNameTable&& other) noexcept;
    EnumNameTable& operator=(EnumNameTable&& other) noexcept;
    ~EnumNameTable();

    // --- Filling (only inside the getter, before the table is handed out) ---

    /// Sets the translation context key of the display names ("ctxDrawFlag").
    void SetContext(const std::string& context);

    /// Adds one entry. The lists keep every entry, duplicates included; in the
    /// maps the newest entry wins: a repeated enumerator takes the new
    /// identifier and display name (its old identifier still maps to it), and
    /// a repeated identifier maps to the newer enumerator.
    void AddEntry(int value, const std::string& identifier, const std::string& displayName);

    /// Adds an entry whose display name is its identifier.
    void AddEntry(int value, const std::string& identifier);

    /// Adds an entry whose display name is `ToString` of `display` (numbers and
    /// other streamable values).
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    void AddEntry(int value, const std::string& identifier, const T& display)
    {
        AddEntry(value, identifier, ToString(display));
    }

    /// Sets the enumerator that identifier lookups answer on a miss. The first
    /// time a default is given for the identifier or display-name column, the
    /// entry of `value` (if any) also fills those defaults; defaults already
    /// set stay as they are.
    void SetDefaultValue(int value);

    /// Sets the identifier that enumerator lookups answer on a miss (also a
    /// text no entry has). When no default enumerator is set yet and an entry
    /// has this identifier, its enumerator becomes the default too; likewise
    /// the first default display name. Taken by value so that the table's own
    /// default identifier can be passed in.
    void SetDefaultIdentifier(std::string identifier);

    /// Sets the display name that enumerator lookups answer on a miss
    /// ("Undefined" until set); later defaults no longer replace it.
    void SetDefaultDisplayName(std::string displayName);

    // --- Lookups (constant-time; references live as long as the table) ---

    /// The identifier of `value`, or the default identifier.
    const std::string& IdentifierFromValue(int value) const;
    /// The untranslated display name of `value`, or the default display name.
    const std::string& DisplayNameFromValue(int value) const;
    /// The enumerator whose identifier is exactly `identifier`, or the default.
    int ValueFromIdentifier(const std::string& identifier) const;
    /// Whether some entry has exactly this identifier.
    bool HasIdentifier(const std::string& identifier) const;

    /// All entries in order of addition (parallel lists, equal lengths).
    const std::vector<int>& Values() const { return values_; }
    const std::vector<std::string>& Identifiers() const { return identifiers_; }
    const std::vector<std::string>& DisplayNames() const { return displayNames_; }
    std::size_t Size() const { return values_.size(); }
    bool IsEmpty() const { return values_.empty(); }

    const std::string& Context() const { return context_; }
    int DefaultValue() const { return defaultValue_; }
    const std::string& DefaultIdentifier() const { return defaultIdentifier_; }
    const std::string& DefaultDisplayName() const { return defaultDisplayName_; }
    bool HasDefaultValue() const { return hasDefaultValue_; }
    bool HasDefaultIdentifier() const { return hasDefaultIdentifier_; }
    bool HasDefaultDisplayName() const { return hasDefaultDisplayName_; }

private:
    std::vector<int> values_;
    std::vector<std::string> identifiers_;
    std::vector<std::string> displayNames_;
    std::unordered_map<int, std::string> identifierByValue_;
    std::unordered_map<int, std::string> displayNameByValue_;
    std::unordered_map<std::string, int> valueByIdentifier_;
    bool hasDefaultValue_ = false;
    bool hasDefaultIdentifier_ = false;
    bool hasDefaultDisplayName_ = false;
    int defaultValue_ = -1;
    std::string defaultIdentifier_ = "<unknown>";
    std::string defaultDisplayName_ = "Undefined";
    std::string context_;
};

/// The display name of `value` (or the table's default display name) translated
/// in the table's context without a count. This is the form shown to users.
std::string TranslateEnumName(const EnumNameTable& table, int value);
