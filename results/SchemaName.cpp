#include "results/SchemaName.h"

#include <cctype>

namespace resultdb {

bool IsPlainSchemaName(const std::string& name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    }
    return true;
}

std::string SchemaPrefix(const std::string& schema)
{
    return IsPlainSchemaName(schema) ? schema + "." : std::string("\"invalid schema name\".");
}

}  // namespace resultdb
