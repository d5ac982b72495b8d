#pragma once

// Small grids written as text tables for the grid tests. One row per line,
// cells separated by blanks:
//   #  blocked value      U  unset value      M  maximum value
//   .  maximum value (an open cell)           e  open cell on the edge bitmap
//   a decimal number: that cell value
// Blank lines are skipped. FormatGridText writes a grid back in the same form
// (maximum values as M), so expected grids compare as text.

#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/grids/GridCellView.h"
#include "geometry/grids/GridEdges.h"

namespace grid_test {

template <typename T>
struct TextGrid {
    int width = 0;
    int height = 0;
    std::vector<T> cells;
    geometry::grid::EdgeBitmap edges;  // [column][row]

    geometry::GridCellView<T> View() const { return geometry::GridCellView<T>::Standard(width, height, cells.data()); }
    T& At(int column, int row) { return cells[static_cast<std::size_t>(row * width + column)]; }
};

template <typename T>
constexpr T BlockedValue() { return static_cast<T>(std::numeric_limits<T>::max() - 30); }
template <typename T>
constexpr T UnsetValue() { return static_cast<T>(std::numeric_limits<T>::max() - 20); }
template <typename T>
constexpr T MaxValue() { return static_cast<T>(std::numeric_limits<T>::max() - 40); }

template <typename T>
TextGrid<T> ParseGridText(const std::string& text)
{
    TextGrid<T> grid;
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream tokens(line);
        std::vector<std::string> row;
        std::string token;
        while (tokens >> token) {
            row.push_back(token);
        }
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    grid.height = static_cast<int>(rows.size());
    grid.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    grid.cells.assign(static_cast<std::size_t>(grid.width * grid.height), 0);
    grid.edges.assign(static_cast<std::size_t>(grid.width), std::vector<bool>(static_cast<std::size_t>(grid.height)));
    for (int r = 0; r < grid.height; ++r) {
        for (int c = 0; c < grid.width && c < static_cast<int>(rows[r].size()); ++c) {
            const std::string& t = rows[r][c];
            T value = 0;
            if (t == "#") value = BlockedValue<T>();
            else if (t == "U") value = UnsetValue<T>();
            else if (t == "M" || t == ".") value = MaxValue<T>();
            else if (t == "e") { value = MaxValue<T>(); grid.edges[c][r] = true; }
            else value = static_cast<T>(std::stoull(t));
            grid.At(c, r) = value;
        }
    }
    return grid;
}

template <typename T>
std::string FormatGridText(int width, int height, const T* cells)
{
    std::string out;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const T v = cells[r * width + c];
            if (c > 0) out += ' ';
            if (v == BlockedValue<T>()) out += '#';
            else if (v == UnsetValue<T>()) out += 'U';
            else if (v == MaxValue<T>()) out += 'M';
            else out += std::to_string(static_cast<unsigned long long>(v));
        }
        out += '\n';
    }
    return out;
}

/// The text with each row's cells joined by single blanks, as FormatGridText
/// writes them ('.' read as M).
inline std::string NormaliseGridText(const std::string& text)
{
    std::string out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream tokens(line);
        std::string token;
        std::string row;
        while (tokens >> token) {
            if (!row.empty()) row += ' ';
            row += (token == "." ? std::string("M") : token);
        }
        if (!row.empty()) out += row + '\n';
    }
    return out;
}

}  // namespace grid_test
