#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// Optional process-wide translation hook consulted by TranslateString.
/// Nothing in the SDK installs one, so user-visible texts appear as written.
class Translator {
public:
    virtual ~Translator();

    /// The translation of `sourceText` in `context` ("ctxDefault" stands for an
    /// empty context); `count` is -1 when no count is given. Returning the
    /// source text unchanged means "no translation found".
    virtual std::string GetTranslation(const std::string& context, const std::string& sourceText,
                                       int count) const = 0;

    /// The current language and country packed in one 8-byte value. Callers use
    /// an all-zero value while no translator is installed.
    virtual const std::uint64_t& GetLocaleValue() const = 0;
};

/// Makes `translator` the process-wide translator. The one already installed,
/// if any, is destroyed first; the slot owns the new one. An empty pointer
/// empties the slot. Not synchronised: install before any other thread
/// translates.
void InstallTranslator(std::unique_ptr<Translator> translator);

/// The installed translator, or nullptr. Valid until the next install.
Translator* GetTranslator();
