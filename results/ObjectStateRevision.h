#pragma once

#include "results/StateRevision.h"

namespace resultdb {

/// A state span keyed by "ObjectID".
class ObjectStateRevision : public StateRevision {
public:
    using StateRevision::StateRevision;

    std::string GetTypeName() const override;
    const std::string& GetKeyColumnName() const override;
};

}  // namespace resultdb
