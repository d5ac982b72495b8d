#include "app/WorkUnit.h"

namespace qxpl {

WorkUnit::~WorkUnit() = default;

}  // namespace qxpl
