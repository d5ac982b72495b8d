#include "core/Distribution.h"

#include "core/Exception.h"

bool Distribution::WriteXml(xml::Group* /*group*/) const
{
    throw zr::Exception("Writing a distribution to a project file is not available in this build.");
}

std::string Distribution::ToString() const
{
    throw zr::Exception("The text form of a distribution is not available in this build.");
}
