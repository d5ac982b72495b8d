#include "attributes/AttributeTypeIds.h"

#include <atomic>

int NextAttributeTypeId()
{
    // Function-local so that the counter exists before the first attribute type
    // asks for an id, whatever the order of static initialisation.
    static std::atomic<int> S_counter{0};
    return S_counter.fetch_add(1, std::memory_order_relaxed);
}
