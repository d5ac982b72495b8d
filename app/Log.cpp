#include "app/Log.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "app/LogFileStream.h"
#include "app/LogStdStream.h"

namespace zr {

Log::Stream::~Stream() = default;

Log::Log() = default;

Log::Log(std::ostream* output)
{
    if (output != nullptr) {
        StreamRecord record;
        record.stream = std::make_unique<StdStream>(kLogDebug, output);
        streams_.emplace(0u, std::move(record));
        RebuildStreamList();
        RecomputeMinimumLevel();
    }
    flushAtEndOfLine_ = false;
}

Log::~Log()
{
    RemoveAllStreams();
}

void Log::Lock() {}

void Log::Unlock() {}

std::string Log::LevelTag(int level)
{
    switch (level) {
    case kLogDebug:
        return "[DEBUG]";
    case kLogVerbose:
        return "[VERBOSE]";
    case kLogInfo:
        return "[INFO]";
    case kLogWarning:
        return "[WARNING]";
    case kLogError:
        return "[ERROR]";
    default:
        return {};
    }
}

Log::Entry& Log::CurrentEntry()
{
    auto [it, added] = entries_.try_emplace(std::this_thread::get_id());
    if (added) {
        it->second.enabled = newEntryEnabled_;
    }
    return it->second;
}

bool Log::IsLevelEnabled(int level) const
{
    return level != kLogOff && level >= minimumLevel_ && !streams_.empty();
}

Log& Log::WriteLevel(int level)
{
    qxpl::ScopedLock<Log> hold(this);
    Entry& entry = CurrentEntry();
    if (level != entry.level) {
        FlushEntry(entry);
        entry.level = level;
        entry.enabled = IsLevelEnabled(level);
    }
    if (level >= kLogDebug && level <= kLogError && entry.enabled) {
        entry.text += LevelTag(level);
        entry.text += ' ';
    }
    return *this;
}

Log& Log::AppendText(const char* text, std::size_t size)
{
    if (size == 1 && text[0] == '\n') {
        return ApplyManipulator(std::endl);
    }
    qxpl::ScopedLock<Log> hold(this);
    Entry& entry = CurrentEntry();
    if (entry.enabled) {
        entry.text.append(text, size);
    }
    return *this;
}

Log& Log::operator<<(const std::string& text)
{
    return AppendText(text.data(), text.size());
}

Log& Log::operator<<(const char* text)
{
    if (text == nullptr) {
        // An output stream fails on a null text and writes nothing.
        return *this;
    }
    return AppendText(text, std::strlen(text));
}

Log& Log::operator<<(char character)
{
    return AppendText(&character, 1);
}

Log& Log::operator<<(std::ostream& (*manipulator)(std::ostream&))
{
    return ApplyManipulator(manipulator);
}

Log& Log::WriteString(const std::string& text)
{
    return *this << text;
}

Log& Log::ApplyManipulator(std::ostream& (*)(std::ostream&))
{
    qxpl::ScopedLock<Log> hold(this);
    Entry& entry = CurrentEntry();
    if (entry.enabled) {
        entry.text += '\n';
    }
    if (flushAtEndOfLine_) {
        FlushEntry(entry);
    }
    return *this;
}

Log& Log::EndLine()
{
    return ApplyManipulator(std::endl);
}

void Log::Flush()
{
    FlushEntry(CurrentEntry());
}

void Log::FlushEntry(Entry& entry)
{
    if (!entry.enabled || entry.text.empty()) {
        return;
    }
    for (Stream* stream : streamList_) {
        if (!stream->IsGood() || entry.level < stream->level) {
            continue;
        }
        std::ostream& out = stream->GetStream();
        out.write(entry.text.data(), static_cast<std::streamsize>(entry.text.size()));
        out.flush();
    }
    entry.text.clear();
}

void Log::SetConsoleStreamLevel(std::uint32_t id, int level)
{
    auto found = streams_.find(id);
    if (found == streams_.end()) {
        if (level == kLogOff) {
            return;
        }
        Flush();
        StreamRecord record;
        record.stream = std::make_unique<StdStream>(level, id == 0 ? &std::cout : &std::cerr);
        streams_.emplace(id, std::move(record));
        RebuildStreamList();
    } else if (level == kLogOff) {
        Flush();
        found->second.stream->Close();
        streams_.erase(found);
        RebuildStreamList();
    } else {
        if (found->second.stream->level == level) {
            return;
        }
        Flush();
        found->second.stream->level = level;
    }
    RecomputeMinimumLevel();
}

int Log::AddFileStream(const std::string& utf8Path, int level, bool writeByteOrderMark)
{
    qxpl::ScopedLock<Log> hold(this);
    const int id = nextFileStreamId_;
    std::unique_ptr<FileStream> stream;
    try {
        stream = std::make_unique<FileStream>(level);
        if (!stream->Open(utf8Path)) {
            stream->Close();
            return -1;
        }
        if (writeByteOrderMark) {
            stream->GetStream().write("\xEF\xBB\xBF", 3);
        }
        StreamRecord record;
        record.stream = std::move(stream);
        streams_.emplace(static_cast<std::uint32_t>(id), std::move(record));
    } catch (...) {
        if (stream) {
            stream->Close();
        }
        return -1;
    }
    ++nextFileStreamId_;
    RebuildStreamList();
    RecomputeMinimumLevel();
    return id;
}

bool Log::RemoveAllStreams()
{
    qxpl::ScopedLock<Log> hold(this);
    Flush();
    for (auto& [id, record] : streams_) {
        record.stream->Close();
    }
    streams_.clear();
    streamList_.clear();
    RecomputeMinimumLevel();
    return true;
}

void Log::RebuildStreamList()
{
    streamList_.resize(streams_.size());
    std::size_t position = 0;
    for (auto& [id, record] : streams_) {
        streamList_[position] = record.stream.get();
        record.listIndex = static_cast<std::int64_t>(position);
        ++position;
    }
}

void Log::RecomputeMinimumLevel()
{
    minimumLevel_ = kLogOff;
    for (const Stream* stream : streamList_) {
        if (stream->IsGood()) {
            minimumLevel_ = std::min(minimumLevel_, stream->level);
        }
    }
    for (auto& [thread, entry] : entries_) {
        entry.enabled = IsLevelEnabled(entry.level);
    }
    newEntryEnabled_ = IsLevelEnabled(kLogVerbose);
}

bool Log::IsEnabled()
{
    qxpl::ScopedLock<Log> hold(this);
    return CurrentEntry().enabled;
}

void Log::SetEnabled(bool enabled)
{
    qxpl::ScopedLock<Log> hold(this);
    for (auto& [thread, entry] : entries_) {
        entry.enabled = enabled;
    }
    newEntryEnabled_ = enabled;
}

int Log::GetMinimumLevel()
{
    qxpl::ScopedLock<Log> hold(this);
    return minimumLevel_;
}

std::string Log::GetPendingText()
{
    qxpl::ScopedLock<Log> hold(this);
    return CurrentEntry().text;
}

}  // namespace zr
