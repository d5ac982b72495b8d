#pragma once

/// The list separator of the user's locale. The platform has no such setting,
/// so it follows the usual rule: ';' where the user's numeric locale writes
/// decimals with a comma, else ','. ',' when the locale cannot be queried.
/// The process's own locale is never changed.
char GetLocaleListSeparator();
