#pragma once

#include "api/Export.h"
#include "api/LevelOfServiceStandard.h"
#include "api/LevelOfServiceValue.h"

namespace Quorvix {

namespace detail {
class ValueAccess;
}

/// A crowd density with its level-of-service grade under a standard. The
/// grade is computed by whoever fills the record (an agent's data, for one).
class QX_API LevelOfService {
public:
    /// Density 0, FRUIN_WALKWAY, level A.
    LevelOfService();

    /// People per square metre.
    float GetDensity() const;
    LevelOfServiceStandard GetStandard() const;
    LevelOfServiceValue GetLevel() const;

private:
    friend class detail::ValueAccess;
    LevelOfService(float density, LevelOfServiceStandard standard, LevelOfServiceValue level);

    float density_;
    LevelOfServiceStandard standard_;
    LevelOfServiceValue level_;
};

}  // namespace Quorvix
