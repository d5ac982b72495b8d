#pragma once

#include <string>

/// The user's application-data folder: $XDG_DATA_HOME when it is set to an
/// absolute path, else $HOME/.local/share when HOME is set to an absolute path.
/// Empty when neither holds (XDG rules: a relative value is ignored). No
/// trailing "/" unless the folder is "/" itself. Read on every call, so tests
/// may point it elsewhere; nothing is created.
std::string GetDataHomeFolder();
