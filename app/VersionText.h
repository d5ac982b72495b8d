#pragma once

#include <string>

/// The dotted text of a four-part version: each part is taken to its lowest
/// 8 bits and written in decimal (11, 8, 11, 0 give "11.8.11.0").
std::string FormatVersion(int first, int second, int third, int fourth);
