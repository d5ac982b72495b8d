#pragma once

// Named numbers and vectors as elements of the XML object layer, and their
// readers. Reals are stored in fixed notation with six digits after the point
// under the real kind code (2); a vector as "[x,y,z]" (see FormatVec3d).
//
// `required`: a missing element (or a child of that name that is no element)
// throws what xml::Group::GetElement throws when true; otherwise the default
// is returned, or the list is left unchanged.

#include <memory>
#include <string>
#include <vector>

#include "core/Vec3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace xml {

/// An element of kind 2 holding FormatDoubleWithPrecision(value, 6).
std::unique_ptr<Element> ElementForDouble(const std::string& name, double value);

/// An element of kind 2 holding FormatVec3d(value, 6).
std::unique_ptr<Element> ElementForVec3d(const std::string& name, const Vec3d& value);

/// ParseDouble of the named element's text with the default (a blank or
/// unreadable text gives the default); the default when there is no element.
double ReadDouble(const Group& group, const std::string& name, double defaultValue, bool required);

/// ParseVec3d of the named element's text with the default; the default when
/// there is no element.
Vec3d ReadVec3d(const Group& group, const std::string& name, const Vec3d& defaultValue,
                bool required);

/// Appends the items of the named element's list text (separator ",", an
/// enclosing bracket pair removed) to `list`, which is not emptied first; an
/// item that does not read takes `defaultItem`, and an empty text appends
/// nothing.
void GetDoubleList(const Group& group, const std::string& name, double defaultItem,
                   std::vector<double>& list, bool required);

}  // namespace xml
