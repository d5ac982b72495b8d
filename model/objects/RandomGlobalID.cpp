#include "model/objects/RandomGlobalID.h"

#include <cstring>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include "app/Mutex.h"
#include "app/ScopedLock.h"

qx::GlobalID NewRandomGlobalID()
{
    // The generator is not safe to share without the lock, and identifiers must
    // not repeat across projects, so the whole process shares this one.
    static qxpl::Mutex S_lock;
    static boost::uuids::random_generator S_generator;
    boost::uuids::uuid uuid;
    {
        qxpl::ScopedLock<qxpl::Mutex> guard(&S_lock);
        uuid = S_generator();
    }
    qx::GlobalID id;
    std::memcpy(id.bytes.data(), uuid.data, id.bytes.size());
    return id;
}
