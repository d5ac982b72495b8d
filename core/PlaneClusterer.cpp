#include "core/PlaneClusterer.h"

#include "core/Plane3d.h"

#include <cmath>

PlaneClusterer::PlaneClusterer(double distanceTolerance, double angleTolerance)
    : distanceTolerance_(distanceTolerance), angleTolerance_(angleTolerance)
{
}

PlaneClusterer::Key PlaneClusterer::GetPlaneKey(const Plane3d& plane)
{
    const Vec3d& n = plane.GetNormal();
    return {-plane.GetOffset(), std::atan2(std::hypot(n.x, n.y), n.z), std::atan2(n.y, n.x)};
}

void PlaneClusterer::GetSearchBox(const Plane3d& plane, double min[3], double max[3]) const
{
    const Key key = GetPlaneKey(plane);
    const double half[3] = {distanceTolerance_ / 2.0, angleTolerance_ / 2.0, angleTolerance_ / 2.0};
    for (int i = 0; i < 3; ++i) {
        min[i] = key[i] - half[i];
        max[i] = key[i] + half[i];
    }
}

int PlaneClusterer::FindCluster(const double min[3], const double max[3]) const
{
    int result = -1;
    tree_.Search(min, max, [&result](const int& index) {
        result = index;
        return false;  // the first hit decides
    });
    return result;
}

int PlaneClusterer::AddCluster(const double min[3], const double max[3])
{
    const int index = clusterCount_;
    tree_.Insert(min, max, index);
    ++clusterCount_;
    return index;
}

int PlaneClusterer::FindOrAddCluster(const Plane3d& plane)
{
    double min[3];
    double max[3];
    GetSearchBox(plane, min, max);
    const int index = FindCluster(min, max);
    if (index != -1) {
        return index;
    }
    return AddCluster(min, max);
}
