#pragma once

namespace resultdb {

/// Marks the classes that work on a results database (revisions, the results
/// connection, the writer thread). Holds nothing.
class DatabaseClient {};

}  // namespace resultdb
