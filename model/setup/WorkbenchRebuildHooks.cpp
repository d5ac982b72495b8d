#include "model/setup/WorkbenchRebuildHooks.h"

WorkbenchRebuildHooks& WorkbenchRebuildHooks::Registered()
{
    static WorkbenchRebuildHooks S_hooks;
    return S_hooks;
}
