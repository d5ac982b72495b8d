#pragma once

#include <string>

/// The character exchange of the locked project form: in each whole block of
/// 11 bytes from the start, three fixed, disjoint pairs of positions trade
/// their bytes; a last stretch shorter than a block stays as it is. Its own
/// inverse. The pairs are part of the stored format and must not change.
std::string ExchangeLockedCharacters(std::string text);
