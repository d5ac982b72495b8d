#pragma once

// Whole files as text, byte for byte, for tests (and the project fuzz target)
// that check what the SDK wrote or hand it a file to read.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qxtest {

/// The file's bytes; empty when it cannot be opened.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Replaces the file's content with `text`.
inline void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace qxtest
