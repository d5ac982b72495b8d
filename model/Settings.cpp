#include "model/Settings.h"

Settings::Settings() = default;

Settings::~Settings() = default;
