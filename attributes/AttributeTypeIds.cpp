#include "attributes/AttributeTypeIds.h"

#include <atomic>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "attributes/AttributeKeyCatalogue.h"
#include "core/Exception.h"
#include "core/TextConversion.h"

int NextAttributeTypeId()
{
    // Function-local so that the counter exists before the first id is drawn,
    // whatever the order of static initialisation.
    static std::atomic<int> S_counter{0};
    return S_counter.fetch_add(1, std::memory_order_relaxed);
}

int NextQueryAttributeTypeId()
{
    static std::atomic<int> S_counter{kFirstQueryAttributeTypeId};
    return S_counter.fetch_add(1, std::memory_order_relaxed);
}

namespace {

using IdTable = std::unordered_map<std::string_view, int>;

void AddFamily(IdTable& table, std::unordered_set<std::string>& lowerKeys,
               const std::vector<std::string_view>& keys, int (*next)())
{
    for (std::string_view key : keys) {
        // Keys must be unique even without regard to case: files written on
        // other systems are matched by name.
        if (!lowerKeys.insert(ToLower(key)).second)
            throw zr::Exception("The attribute key '" + std::string(key) + "' is catalogued twice.");
        table.emplace(key, next());
    }
}

// All ids are drawn here, together and in catalogue order, on the first
// request from any thread; afterwards the table is only read.
const IdTable& Ids()
{
    static const IdTable S_ids = [] {
        IdTable table;
        std::unordered_set<std::string> lowerKeys;
        AddFamily(table, lowerKeys, AttributeKeyCatalogue::ModelKeys(), &NextAttributeTypeId);
        if (static_cast<int>(AttributeKeyCatalogue::ModelKeys().size()) > kFirstQueryAttributeTypeId)
            throw zr::Exception("The model attribute declarations exceed their id range of 1000.");
        AddFamily(table, lowerKeys, AttributeKeyCatalogue::AnalysisKeys(), &NextQueryAttributeTypeId);
        return table;
    }();
    return S_ids;
}

}  // namespace

int FindAttributeTypeId(std::string_view key)
{
    const IdTable& ids = Ids();
    auto it = ids.find(key);
    return it == ids.end() ? -1 : it->second;
}

int AttributeTypeIdOfKey(std::string_view key)
{
    const int id = FindAttributeTypeId(key);
    if (id < 0)
        throw zr::Exception("The attribute key '" + std::string(key) +
                            "' is not in the attribute key catalogue; add it there.");
    return id;
}
