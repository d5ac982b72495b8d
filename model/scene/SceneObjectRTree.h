#pragma once

// A spatial index of scene objects by the boxes of their bodies.
//
// The index holds only the objects its owner files in it and never looks at
// them by itself: after an object's geometry changed, the owner re-files it
// (UpdateObject); until then queries see the old box. Every filed object's box
// is remembered under its index, so removing or re-filing it finds the entry
// even when its geometry has moved or gone since.
//
// The tree keeps plain pointers: the owner removes an object before the object
// is destroyed. No locks; one thread at a time.

#include <unordered_map>
#include <vector>

#include "core/RTree.h"
#include "geometry/BoundingBox3d.h"

class SceneObject;

class SceneObjectRTree {
public:
    SceneObjectRTree() = default;
    SceneObjectRTree(const SceneObjectRTree&) = delete;
    SceneObjectRTree& operator=(const SceneObjectRTree&) = delete;

    /// Files the object under its current box (handles refreshed first). A
    /// null object or one whose box is empty or not a number is left out.
    /// Filing an object twice leaves two entries; the record keeps the newer box.
    void AddObject(SceneObject* object);
    /// Takes the object out by its recorded box; nothing when it is not filed.
    void RemoveObject(SceneObject* object);
    /// Re-files a filed object under its current box, or forgets it when that
    /// box is empty. Never files an object that is not in the index.
    void UpdateObject(SceneObject* object);
    /// Appends every filed object whose box meets `box` grown by `margin` on
    /// every side (touching counts). Nothing for an invalid `box`. The order
    /// is the tree's and means nothing.
    void GetObjects(const BoundingBox3d& box, double margin, std::vector<SceneObject*>& out) const;
    /// The same with the margin 0.001 taken in single precision.
    void GetObjects(const BoundingBox3d& box, std::vector<SceneObject*>& out) const;
    /// Empties the index.
    void Clear();

    /// Whether the object's index has a recorded box.
    bool Contains(const SceneObject* object) const;
    /// Number of filed objects.
    int GetCount() const { return static_cast<int>(boxes_.size()); }

    /// On each axis the maximum is at least the minimum (NaN fails).
    static bool IsValidBox(const BoundingBox3d& box);

private:
    // Handles first, so the box includes them.
    static BoundingBox3d CurrentBox(SceneObject* object);
    void Insert(const BoundingBox3d& box, SceneObject* object);
    void Erase(const BoundingBox3d& box, SceneObject* object);

    zr::RTree<SceneObject*, double, 3, double, 8, 4> tree_;
    std::unordered_map<int, BoundingBox3d> boxes_;
};
