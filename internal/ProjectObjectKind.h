#pragma once

// The object kinds of the project interface as data: for each kind its
// interface handle class, the project's methods that serve it, the internal
// class whose kind table answers for it, and whether its handle class exists
// in this build. Kinds whose handle class is still to come are listed all the
// same, so that their calls can be refused by name.

#include <string>
#include <vector>

namespace Quorvix {

struct ProjectObjectKind {
    enum Category {
        /// Reads the kind table of one concrete internal class.
        Concrete,
        /// Reads the kind table of an internal base class (scene objects,
        /// network, walkable and connection actors).
        Base,
        /// Reads the index table: every object of the project.
        Generic,
    };

    /// The handle class in namespace Quorvix, without the namespace.
    const char* interfaceClass;
    /// The project's lookup by name and by identifier ("GetFloor").
    const char* lookupMethod;
    /// The project's list of the kind ("GetFloors").
    const char* listMethod;
    /// The project's creation method; empty for kinds that cannot be created.
    const char* createMethod;
    /// The internal class whose kind table answers; empty for the generic kind.
    const char* internalClass;
    Category category;

    /// Whether the kind's handle class exists in this build.
    bool IsAvailable() const;
};

/// Every kind, in the alphabetical order of the interface classes.
const std::vector<ProjectObjectKind>& ProjectObjectKinds();

/// The kind of the interface class (without namespace); null when none.
const ProjectObjectKind* FindProjectObjectKind(const std::string& interfaceClass);

/// Throws Quorvix::Exception "Project::<method> is not available in this
/// build." when the kind's handle class does not exist yet.
void RequireAvailable(const ProjectObjectKind& kind, const char* method);

}  // namespace Quorvix
