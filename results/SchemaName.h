#pragma once

#include <string>

namespace resultdb {

/// Whether the name is a plain SQL identifier (letters, digits and "_", not
/// starting with a digit); only such schema names are written into SQL.
bool IsPlainSchemaName(const std::string& name);
/// "schema." for a plain name; a name that is not plain gives a prefix that
/// makes the statement fail to prepare, so it never reaches another table.
std::string SchemaPrefix(const std::string& schema);

}  // namespace resultdb
