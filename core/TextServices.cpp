#include "core/TextServices.h"

#include <utility>

namespace {

std::unique_ptr<TextServices>& TextServicesSlot()
{
    static std::unique_ptr<TextServices> S_slot;
    return S_slot;
}

}  // namespace

TextServices::~TextServices() = default;

void InstallTextServices(std::unique_ptr<TextServices> services)
{
    std::unique_ptr<TextServices>& slot = TextServicesSlot();
    // The previous object goes before the new one is stored, so its destructor
    // never sees the replacement.
    slot.reset();
    slot = std::move(services);
}

TextServices* GetTextServices()
{
    return TextServicesSlot().get();
}
