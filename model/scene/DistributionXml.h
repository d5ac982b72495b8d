#pragma once

#include <memory>

class Distribution;

namespace xml {
class Group;
}

/// The distribution stored in `group` by Distribution::WriteXml, or empty.
/// The "Type" element names the kind (blank: a constant; an identifier the
/// kind table lacks: an invalid distribution); the "Values" element holds
/// the parameter list, too short a list giving the kind's reset parameters.
/// Empty for a null group, a missing element, and a list without items for
/// any kind but "Invalid". Never throws.
std::shared_ptr<Distribution> ReadDistributionXml(const xml::Group* group);
