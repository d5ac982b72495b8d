#pragma once

#include "api/Export.h"
#include "api/GlobalId.h"

namespace Quorvix {

/// An object identifier with a number, as in weighted lists of objects.
/// Nothing is checked: a nil identifier or a NaN value is kept as given.
class QX_API IdValuePair {
public:
    /// The nil identifier and 0.0.
    IdValuePair();
    IdValuePair(const GlobalId& objectId, double value);
    ~IdValuePair();

    GlobalId GetId() const;
    double GetValue() const;
    void SetId(const GlobalId& objectId);
    void SetValue(double value);

private:
    GlobalId id_;
    double value_;
};

}  // namespace Quorvix
