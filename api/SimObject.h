#pragma once

#include <memory>
#include <string>

#include "api/Export.h"
#include "api/GlobalId.h"
#include "api/PImpl.h"

namespace Quorvix {

/// The handle of one object of a project: the base of every object handle.
/// Handles are made by the project (Project::GetObject and the like) and
/// handed out as shared pointers; the project gives each object one handle,
/// so asking twice yields the same handle object. A handle does not own its
/// object: once the object is deleted from its project, or the project is
/// closed or destroyed, the handle is left empty and its calls throw.
class QX_API SimObject : public std::enable_shared_from_this<SimObject>, public PImpl<SimObject> {
public:
    /// An empty handle; the project binds the handles it makes.
    SimObject();
    virtual ~SimObject();
    SimObject(const SimObject&) = delete;
    SimObject& operator=(const SimObject&) = delete;

    /// The object's identifier.
    GlobalId GetId() const;
    /// The object's name.
    std::string GetName() const;
};

}  // namespace Quorvix
