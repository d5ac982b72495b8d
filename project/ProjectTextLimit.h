#pragma once

#include <cstddef>

/// The most bytes of project text that a compressed or locked project may
/// inflate to; larger streams are refused before more memory is taken, so a
/// small hostile file cannot exhaust memory. Starts at the core's cap
/// (kMaxInflatedSize, 1 GiB). Thread-safe.
std::size_t GetMaxProjectTextSize();
/// Replaces the cap. Throws zr::Exception for 0.
void SetMaxProjectTextSize(std::size_t bytes);
