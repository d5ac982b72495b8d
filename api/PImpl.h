#pragma once

#include "api/Export.h"

namespace Quorvix {

template <class T>
struct PImplCell;

namespace detail {
struct PImplAccess;
}

/// The implementation cell of an interface class: a pointer to a small block
/// that designates the class's internal object. A PImpl never owns that
/// object; destroying it frees the block only. Handles are built and read
/// inside the library; the holder is never copied.
template <class T>
class QX_API PImpl {
protected:
    PImpl() = default;
    ~PImpl();
    PImpl(const PImpl&) = delete;
    PImpl& operator=(const PImpl&) = delete;

private:
    friend struct detail::PImplAccess;
    PImplCell<T>* cell_ = nullptr;
};

}  // namespace Quorvix
