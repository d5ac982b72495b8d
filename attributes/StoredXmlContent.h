#pragma once

// Comparing and copying stored XML content, for values that keep the part of
// a project file they cannot interpret yet exactly as the file held it.

namespace xml {
class Group;
}

/// Same children by name, kind and value, groups compared deeply; the
/// groups' own names are not compared.
bool SameXmlContent(const xml::Group& left, const xml::Group& right);

/// Adds a copy of every child of `source` to `target` (replacing children of
/// the same names).
void CopyXmlContent(const xml::Group& source, xml::Group& target);
