#include "geometry/grids/CyclicBucketQueue.h"

#include <stdexcept>

namespace geometry {

CyclicBucketQueue::CyclicBucketQueue(uint64_t startKey, int64_t highestBucket) : cursor_(startKey)
{
    if (highestBucket < -1) {
        throw std::length_error("cannot create a bucket queue with a negative number of buckets");
    }
    // A queue without buckets could never hold an entry; keep one so that
    // Push stays well defined.
    buckets_.resize(static_cast<std::size_t>(highestBucket + 1 > 0 ? highestBucket + 1 : 1));
}

}  // namespace geometry
