#include "results/AgentBoxRecord.h"

#include <limits>

#include "results/RevisionStream.h"

namespace resultdb {

AgentBoxRecord::AgentBoxRecord()
{
    const double big = std::numeric_limits<double>::max();
    MinX = MinY = MinZ = big;
    MaxX = MaxY = MaxZ = -big;
}

void AgentBoxRecord::AddPosition(double x, double y, double z)
{
    LastX = x;
    LastY = y;
    LastZ = z;
    if (x < MinX) MinX = x;
    if (y < MinY) MinY = y;
    if (z < MinZ) MinZ = z;
    if (x > MaxX) MaxX = x;
    if (y > MaxY) MaxY = y;
    if (z > MaxZ) MaxZ = z;
}

bool AgentBoxRecord::IsEmpty() const { return MinX > MaxX; }

void AgentBoxRecord::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, AgentID);
    stream::WriteInt32(out, SecondID);
    for (double v : {LastX, LastY, LastZ, MinX, MinY, MinZ, MaxX, MaxY, MaxZ})
        stream::WriteDouble(out, v);
    stream::WriteInt32(out, FirstFrame);
    stream::WriteInt32(out, LastFrame);
}

bool AgentBoxRecord::ReadFromStream(std::istream& in)
{
    bool ok = stream::ReadInt32(in, AgentID) && stream::ReadInt32(in, SecondID);
    for (double* v : {&LastX, &LastY, &LastZ, &MinX, &MinY, &MinZ, &MaxX, &MaxY, &MaxZ})
        ok = ok && stream::ReadDouble(in, *v);
    return ok && stream::ReadInt32(in, FirstFrame) && stream::ReadInt32(in, LastFrame);
}

}  // namespace resultdb
