#pragma once

namespace qx {

/// Holder of the kinds of random distribution. The numbers are what the kind
/// name table maps to the identifiers written in project files ("Normal",
/// "DiscreteUniform", ...), so they never change. Each continuous law has an
/// integer-valued ("discrete") twin numbered 8 to 12.
class DistributionEnums {
public:
    enum DistributionType : int {
        INVALID = -1,
        CONSTANT = 0,
        UNIFORM = 1,
        NORMAL = 2,
        TRIANGULAR = 3,
        LOG_NORMAL = 4,
        EXPONENTIAL = 5,
        DISCRETE = 6,              ///< weighted list of values
        CHOICE = 7,                ///< weighted choice among consecutive integers
        DISCRETE_UNIFORM = 8,
        DISCRETE_NORMAL = 9,
        DISCRETE_TRIANGULAR = 10,
        DISCRETE_LOG_NORMAL = 11,
        DISCRETE_EXPONENTIAL = 12,
        /// A name-table value only (the table's default): no distribution has
        /// it, and creating kind 13 gives an invalid distribution.
        UNKNOWN = 13,
    };
};

}  // namespace qx
