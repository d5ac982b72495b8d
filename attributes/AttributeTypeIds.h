#pragma once

// Attribute type ids are handed out by one process-wide counter. They are
// valid only within the running process: they depend on the order in which
// attribute types first ask for one, so they are never written to files
// (files store the identifier texts of the attributes instead).

/// Returns a fresh attribute type id: the counter's value, after which the
/// counter moves on by one. The first id of the process is 0. Thread-safe.
int NextAttributeTypeId();
