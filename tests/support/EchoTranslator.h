#pragma once

// Test support shared by the test executables: a translator that shows the
// context each text was translated under, as "context|text".

#include <cstdint>
#include <memory>
#include <string>

#include "core/Translator.h"

namespace qxtest {

class ContextEchoTranslator : public Translator {
public:
    std::string GetTranslation(const std::string& context, const std::string& sourceText,
                               int /*count*/) const override
    {
        return context + "|" + sourceText;
    }
    const std::uint64_t& GetLocaleValue() const override { return locale_; }

private:
    std::uint64_t locale_ = 0;
};

// The translator slot is process-wide: empty it again before other tests run.
struct EchoTranslatorGuard {
    EchoTranslatorGuard() { InstallTranslator(std::make_unique<ContextEchoTranslator>()); }
    ~EchoTranslatorGuard() { InstallTranslator(nullptr); }
};

}  // namespace qxtest
