#pragma once

#include <memory>

#include "core/CompressedBuffer.h"
#include "project/XmlProjectData.h"

/// The stored form for project bytes of unknown form: compressed when they
/// begin with the zlib header 0x78 0xDA, text when they begin (after an
/// optional UTF-8 byte-order mark and blanks) with "<", locked otherwise.
/// Nothing is decoded here; opening the form checks it.
std::unique_ptr<XmlProjectData> MakeStoredProjectData(ByteList bytes,
                                                      XmlProjectData::ObjectCreator creator = XmlProjectData::ObjectCreator());
