#pragma once

#include <memory>
#include <string>

/// Optional process-wide hook that takes over case conversion and text
/// replacement. Nothing in the SDK installs one, so the built-in rules of
/// ToLower and ReplaceAll normally run.
///
/// The virtual operations are declared in the hook's fixed order; later layers
/// add the operations they need at their place in that order.
class TextServices {
public:
    virtual ~TextServices();
    virtual std::string ToUpper(const std::string& text) const = 0;
    virtual std::string ToLower(const std::string& text) const = 0;
    virtual std::string ReplaceAll(const std::string& text, const std::string& pattern,
                                   const std::string& replacement) const = 0;
};

/// Makes `services` the process-wide text-services object. The object already
/// installed, if any, is destroyed first; the slot owns the new one. An empty
/// pointer empties the slot. Not synchronised: install before any other thread
/// converts text.
void InstallTextServices(std::unique_ptr<TextServices> services);

/// The installed text-services object, or nullptr. Valid until the next install.
TextServices* GetTextServices();
