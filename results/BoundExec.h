#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace resultdb {

/// Prepares `sql`, binds each (":Name", value) pair, runs it once and
/// reports whether it ran to its end. For statements whose numbers would
/// otherwise be written into the text.
bool ExecBound(db::Connection& connection, const std::string& sql,
               const std::vector<std::pair<std::string, std::int64_t>>& values);

}  // namespace resultdb
