#include "core/NilUuid.h"

namespace qx {

const UuidBytes& NilUuid() {
    static const UuidBytes nil{};  // value-initialised: sixteen zero bytes
    return nil;
}

const GlobalID& GlobalID::Nil() {
    static const GlobalID nil{NilUuid()};
    return nil;
}

}  // namespace qx
