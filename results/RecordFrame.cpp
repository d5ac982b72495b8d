#include "results/RecordFrame.h"

#include <algorithm>
#include <map>
#include <utility>

#include "results/AgentFrameRecord.h"
#include "results/RevisionStream.h"

namespace resultdb {

RecordFrame::RecordFrame(int recordSize, double frameNumber) : recordSize_(recordSize), frameNumber_(frameNumber) {}

void* RecordFrame::Allocate(int size)
{
    if (size <= 0)
        return nullptr;
    bytes_.assign(static_cast<std::size_t>(size), 0);
    return bytes_.data();
}

void RecordFrame::ReserveRecords(int count)
{
    bytes_.reserve(static_cast<std::size_t>(std::max(count, 0)) * static_cast<std::size_t>(recordSize_));
}

void RecordFrame::Clear()
{
    frameNumber_ = -1.0;
    bytes_.clear();
    index_.Clear();
}

unsigned char* RecordFrame::RecordAt(int position)
{
    return reinterpret_cast<unsigned char*>(bytes_.data()) +
           static_cast<std::size_t>(position) * static_cast<std::size_t>(recordSize_);
}

const unsigned char* RecordFrame::RecordAt(int position) const
{
    return reinterpret_cast<const unsigned char*>(bytes_.data()) +
           static_cast<std::size_t>(position) * static_cast<std::size_t>(recordSize_);
}

std::int32_t RecordFrame::GetIdAt(int position) const { return ReadInt32LE(RecordAt(position)); }

void RecordFrame::RebuildIndex()
{
    index_.Clear();
    const int count = GetRecordCount();
    index_.Reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        index_.Set(GetIdAt(i), i);
}

void RecordFrame::MergeRecords(const RecordFrame& other)
{
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
    std::map<std::int32_t, int> last;
    const int count = GetRecordCount();
    for (int i = 0; i < count; ++i)
        last[GetIdAt(i)] = i;
    std::vector<char> merged;
    merged.reserve(last.size() * static_cast<std::size_t>(recordSize_));
    for (const auto& [id, position] : last) {
        const auto* record = reinterpret_cast<const char*>(RecordAt(position));
        merged.insert(merged.end(), record, record + recordSize_);
    }
    bytes_ = std::move(merged);
    RebuildIndex();
}

void RecordFrame::WriteToStream(std::ostream& out) const
{
    stream::WriteDouble(out, frameNumber_);
    stream::WriteUInt64(out, bytes_.size());
    stream::WriteBytes(out, bytes_.data(), bytes_.size());
}

bool RecordFrame::ReadFromStream(std::istream& in)
{
    double frameNumber = -1.0;
    std::uint64_t size = 0;
    if (!stream::ReadDouble(in, frameNumber) || !stream::ReadUInt64(in, size) || size > (1ull << 32))
        return false;
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (!stream::ReadBytes(in, bytes.data(), bytes.size()))
        return false;
    frameNumber_ = frameNumber;
    bytes_ = std::move(bytes);
    RebuildIndex();
    return true;
}

}  // namespace resultdb
