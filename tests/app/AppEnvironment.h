#pragma once

// The one application object of app_tests.
//
// Only one application can ever be registered in a process, so a GoogleTest
// environment builds it once, before the first test: it points XDG_DATA_HOME
// at a fresh folder under the system's temporary folder (nothing is written
// into the real home), clears the analytics endpoint so no test sends usage
// events anywhere, then constructs, registers and starts reporting of an
// application named "Quorvix SDK". After the last test it unregisters and
// destroys the application and removes the data folder it made.

#include <string>

class Application;

namespace qxtest {

/// The shared application: registered and initialised for the whole run.
/// Tests may send through it and register projects with it, but must not
/// unregister or quit it (quitting is one-way and would leak into later tests).
Application& GetTestApplication();

/// The folder XDG_DATA_HOME points at during the run (absolute, no trailing
/// "/"). It exists and is removed after the last test.
const std::string& GetTestDataHome();

}  // namespace qxtest
