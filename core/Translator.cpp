#include "core/Translator.h"

#include <utility>

namespace {

std::unique_ptr<Translator>& TranslatorSlot()
{
    static std::unique_ptr<Translator> S_slot;
    return S_slot;
}

}  // namespace

Translator::~Translator() = default;

void InstallTranslator(std::unique_ptr<Translator> translator)
{
    std::unique_ptr<Translator>& slot = TranslatorSlot();
    // The previous translator goes before the new one is stored, so its
    // destructor never sees the replacement.
    slot.reset();
    slot = std::move(translator);
}

Translator* GetTranslator()
{
    return TranslatorSlot().get();
}
