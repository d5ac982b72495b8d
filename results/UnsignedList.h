#pragma once

// Lists of unsigned decimal numbers such as dotted version texts.

#include <string>
#include <vector>

namespace resultdb {

/// Parses the list between the first opening bracket and its matching closing
/// bracket when that is the text's last closing bracket, else the whole text;
/// cuts it at each `delimiter` outside nested brackets and appends one value
/// per piece (`fallback` for a piece that is empty or not a number). An empty
/// text appends nothing.
void ParseUnsignedList(const std::string& text, char delimiter, unsigned fallback, std::vector<unsigned>& out);
/// Spaces trimmed; empty gives the fallback.
unsigned ParseUnsignedTrimmed(const std::string& text, unsigned fallback);
/// The leading base-10 number; the fallback when there is none or it is out
/// of range.
unsigned ParseUnsigned(const std::string& text, unsigned fallback);

}  // namespace resultdb
