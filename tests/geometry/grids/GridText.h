#pragma once

// Grids as text tables for the grid tests. One token per cell, rows top to
// bottom (row 0 first), columns left to right:
//   "#" blocked   "." unset   "M" maximum   "*" the drawn value of a raster
//   test   a number: that cell value.

#include "core/Vec3f.h"
#include "geometry/grids/ImageGridAccessImpl.h"

#include <sstream>
#include <string>
#include <vector>

namespace gridtext {

/// Places a width x height grid with cell size 1 and its low corner at the
/// world origin (within 0.00005), filled with the unset value.
template <class Access>
void AllocateUnset(Access& access, int width, int height)
{
    access.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(static_cast<float>(width), 1.0f, static_cast<float>(height)),
                    1.0f, access.GetUnsetDistance());
}

/// The world point at the centre of cell (column, row) of such a grid.
inline Vec3f Centre(float column, float row)
{
    return Vec3f(column + 0.5f, 0.0f, row + 0.5f);
}

template <class Access>
std::string Render(const Access& access, typename Access::Value drawn = 0, bool markDrawn = false)
{
    std::ostringstream out;
    const auto* cells = access.GetGrid()->GetCells();
    const int width = access.GetWidth();
    for (int row = 0; row < access.GetHeight(); ++row) {
        for (int column = 0; column < width; ++column) {
            const auto value = cells[column + row * width];
            if (column > 0) {
                out << ' ';
            }
            if (markDrawn && value == drawn) {
                out << '*';
            } else if (value == access.GetBlockedValue()) {
                out << '#';
            } else if (value == access.GetUnsetValue()) {
                out << '.';
            } else if (value == access.GetMaxValue()) {
                out << 'M';
            } else {
                out << static_cast<unsigned long long>(value);
            }
        }
        out << '\n';
    }
    return out.str();
}

/// Normalises a table written in a test (any spacing, one line per row).
inline std::string Table(const std::string& text)
{
    std::istringstream lines(text);
    std::ostringstream out;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream tokens(line);
        std::string token;
        bool first = true;
        bool any = false;
        while (tokens >> token) {
            out << (first ? "" : " ") << token;
            first = false;
            any = true;
        }
        if (any) {
            out << '\n';
        }
    }
    return out.str();
}

/// Writes a table (as `Table` reads it) into an allocated grid of its size.
template <class Access>
void Load(Access& access, const std::string& text)
{
    using Value = typename Access::Value;
    std::istringstream lines(Table(text));
    std::string line;
    int row = 0;
    while (std::getline(lines, line)) {
        std::istringstream tokens(line);
        std::string token;
        int column = 0;
        while (tokens >> token) {
            Value value = 0;
            if (token == "#") {
                value = access.GetBlockedValue();
            } else if (token == ".") {
                value = access.GetUnsetValue();
            } else if (token == "M") {
                value = access.GetMaxValue();
            } else {
                value = static_cast<Value>(std::stoull(token));
            }
            access.SetCell(static_cast<float>(column), static_cast<float>(row), value);
            ++column;
        }
        ++row;
    }
}

}  // namespace gridtext
