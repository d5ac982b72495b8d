#pragma once

// SimObjectFactory: makes an empty project object of any kind from the two
// numbers that name a kind (object type id, sub-type id), or from the type
// and sub-type identifiers that project files store ("ObjectType",
// "ObjectSubType"). The kinds it knows are the one list of
// model/scene/BuiltInObjectKinds.h. A created object belongs to the caller,
// is in no database, has read no data and is not initialised.
//
// One shared instance lives from library load to unload; the free functions
// below use it. The factory holds no state and takes no lock.

#include <memory>
#include <string>

#include "model/scene/ObjectCreationContext.h"

class EnumNameTable;
class SimObject;

namespace geometry {
class Geometry;
}

class SimObjectFactory {
public:
    virtual ~SimObjectFactory();

    /// Null for a kind that is not known. A known kind whose class this build
    /// does not have yet (IsPlannedObjectKind) throws zr::Exception "... not
    /// available in this build".
    virtual SimObject* CreateObject(int typeId, int subTypeId) const;
    /// The sub-type the identifier names for the type (exact match); -1 when
    /// it names none or the type has no sub-kinds.
    virtual int SubTypeIdFromName(int typeId, const std::string& identifier) const;
    /// Applies a placement or the references of chosen objects; true when a
    /// rule matched, false for a null object and kinds without a rule.
    virtual bool ApplyCreationContext(SimObject* object, const ObjectCreationContext& context) const;

    /// CreateObject, then the name (the kind's display name without '/', '-',
    /// ' ', '[' and ']' when `name` is empty) and the kind's default colour.
    SimObject* CreateNamedObject(int typeId, int subTypeId, const std::string& name) const;
    /// Null for a type identifier that is not in the object type table.
    SimObject* CreateObjectFromTypeNames(const std::string& typeName, const std::string& subTypeName,
                                         const std::string& name) const;
    /// CreateNamedObject, then ApplyCreationContext (its answer is not used).
    SimObject* CreateObjectInContext(int typeId, int subTypeId, const ObjectCreationContext& context,
                                     const std::string& name) const;

    /// The sub-kind name table of a type with sub-kinds; null for the others
    /// and for types whose table has not been built yet.
    static const EnumNameTable* GetSubTypeNameTable(int typeId);
    /// Whether the type has sub-kinds (actors, events, groups, queries,
    /// reference geometry).
    static bool HasSubTypes(int typeId);
};

/// The shared factory.
const SimObjectFactory& GetSimObjectFactory();

SimObject* CreateEmptySimObject(int typeId, int subTypeId);
SimObject* CreateSimObjectFromTypeNames(const std::string& typeName, const std::string& subTypeName,
                                        const std::string& name);
SimObject* CreateNamedSimObject(int typeId, int subTypeId, const std::string& name);
/// CreateNamedSimObject; a scene object then gets `geometry` as component 0.
SimObject* CreateSimObjectWithGeometry(int typeId, int subTypeId, geometry::Geometry* geometry,
                                       const std::string& name);
SimObject* CreateSimObjectInContext(int typeId, int subTypeId, const ObjectCreationContext& context,
                                    const std::string& name);
