#pragma once

// The one ordered list of attribute keys: every attribute declaration's key
// appears here exactly once, in its family. The order fixes the type ids of
// this build (AttributeTypeIds.h); appending a key gives its declaration an
// id, and nothing stored depends on the ids.

#include <string_view>
#include <vector>

class AttributeKeyCatalogue {
public:
    AttributeKeyCatalogue() = delete;

    /// Keys of the model objects' declarations (ids from 0).
    static const std::vector<std::string_view>& ModelKeys();
    /// Keys of the analysis objects' declarations, namespace `query` (ids from 1000).
    static const std::vector<std::string_view>& AnalysisKeys();
};
