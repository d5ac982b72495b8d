#pragma once

// Choices of networks. The table is reached through GetEnumNameTable
// (argument-dependent lookup from EnumAttributeData<E>).

class EnumNameTable;

struct NetworkEnums {
    /// Context "ctxNetwork". The identifier of "All objects" is spelt
    /// "NetworkIcludeAll" in project files and stays so.
    enum NetworkDefinitionType {
        NetworkIncludeAll = 0,
        NetworkByType = 1,
        NetworkObjectsInclude = 2,
        NetworkObjectsExclude = 3,
    };
};

const EnumNameTable& GetEnumNameTable(NetworkEnums::NetworkDefinitionType);
