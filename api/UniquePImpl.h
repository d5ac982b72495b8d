#pragma once

#include "api/Export.h"
#include "api/PImpl.h"

namespace Quorvix {

/// A PImpl that owns its internal object: destroying it destroys the object,
/// then frees the block.
template <class T>
class QX_API UniquePImpl : public PImpl<T> {
protected:
    UniquePImpl() = default;
    ~UniquePImpl();
};

}  // namespace Quorvix
