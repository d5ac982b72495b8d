#pragma once

#include "core/RTree.h"

#include <array>

class Plane3d;

/// Groups nearly coincident planes into clusters numbered 0, 1, 2, ... in
/// founding order.
///
/// A plane is reduced to the key (−d, polar angle of the normal, azimuth of
/// the normal). Each cluster keeps the box around its founding plane's key,
/// `distanceTolerance` wide along the first axis and `angleTolerance` wide
/// along the two angle axes; a plane joins the first stored cluster whose box
/// overlaps its own box. Cluster boxes never move, so membership is not
/// transitive, and the angles do not wrap around (a plane and the same plane
/// with normal and offset negated never share a cluster).
class PlaneClusterer {
public:
    using Key = std::array<double, 3>;

    PlaneClusterer(double distanceTolerance, double angleTolerance);
    PlaneClusterer(const PlaneClusterer&) = delete;
    PlaneClusterer& operator=(const PlaneClusterer&) = delete;

    /// (−d, atan2(hypot(n.x, n.y), n.z), atan2(n.y, n.x)).
    static Key GetPlaneKey(const Plane3d& plane);

    /// The key ± half the tolerances.
    void GetSearchBox(const Plane3d& plane, double min[3], double max[3]) const;

    /// The first cluster met whose box overlaps the given box (touching
    /// counts), or −1. With several matches this is the first in tree order,
    /// not necessarily the lowest index.
    int FindCluster(const double min[3], const double max[3]) const;

    /// Stores the box as a new cluster and returns its index.
    int AddCluster(const double min[3], const double max[3]);

    /// The plane's cluster, founding a new one when none matches.
    int FindOrAddCluster(const Plane3d& plane);

private:
    double distanceTolerance_;
    double angleTolerance_;
    zr::RTree<int, double, 3, double, 8, 4> tree_;
    int clusterCount_ = 0;
};
