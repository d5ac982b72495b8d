#pragma once

/// Holder of the enumerations shared by project objects; it has no members,
/// so deriving from it costs nothing.
class SimObjectEnums {};
