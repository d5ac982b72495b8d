#pragma once

// Checks a saved text with an independent XML parser, xmllint from libxml2
// (Debian libxml2-utils, installed by scripts/install-deps).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

namespace qxtest {

/// What xmllint says about the text: empty when it reads it without any
/// complaint. Namespace errors only print a message, so the output counts as
/// much as the exit status.
inline std::string XmlLintComplaints(const std::string& text)
{
    const char* const program = "/usr/bin/xmllint";
    if (!std::filesystem::exists(program)) {
        return "xmllint is missing: install libxml2-utils (scripts/install-deps)";
    }
    const TempFolder folder("qx_xmllint");
    const std::string file = folder.File("saved.xml");
    const std::string report = folder.File("report.txt");
    std::ofstream(file, std::ios::binary) << text;
    const std::string command = std::string(program) + " --noout '" + file + "' >'" + report + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(report, std::ios::binary);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (status != 0 && output.empty()) {
        output = "xmllint failed with status " + std::to_string(status);
    }
    return output;
}

}  // namespace qxtest
