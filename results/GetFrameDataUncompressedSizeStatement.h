#pragma once

#include <string>

#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// The stored uncompressed size of one frame (parameter ":FrameNumber").
class GetFrameDataUncompressedSizeStatement : public QXParameterizedStatement {
public:
    GetFrameDataUncompressedSizeStatement(Connection& connection);
};

}  // namespace resultdb
