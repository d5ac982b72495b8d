#pragma once

namespace attributes_detail {

/// `value` truncated toward zero. Values beyond the int range clamp to its
/// ends and NaN gives 0, where a plain cast would be undefined.
int TruncateToInt(double value);

}  // namespace attributes_detail
