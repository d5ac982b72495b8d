#pragma once

// The system's log.
//
// Code writes one entry as: WriteLevel(level), any number of insertions, and
// one end of line (std::endl, EndLine, or an inserted "\n"), which flushes the
// entry. The entry text, "[TAG] " + insertions + "\n", goes to every attached
// stream whose level is at most the entry's level. Nothing else is added: no
// time stamp, no thread id.
//
//     zr::GlobalLog().WriteLevel(zr::kLogWarning) << "Agent " << id << " is stuck." << std::endl;
//
// Levels: 0 debug, 1 verbose, 2 info, 3 warning, 4 error; 6 is "off" (as a
// stream's level it removes the stream, as an entry's level it writes nothing).
//
// Filtering has two stages. An entry below every good stream's level is
// disabled when its level is set, so its insertions format nothing; at flush
// time each stream then takes only entries at or above its own level.
//
// Pending entries are kept per thread: each thread builds its own line, and a
// finished line reaches the streams in one piece, so lines written by several
// threads never interleave, and a level change on one thread never flushes
// another thread's half-written line. Every operation takes Lock/Unlock, which
// do nothing here; ThreadedLogger makes them a spin lock.

#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/ScopedLock.h"

namespace zr {

inline constexpr int kLogDebug = 0;
inline constexpr int kLogVerbose = 1;
inline constexpr int kLogInfo = 2;
inline constexpr int kLogWarning = 3;
inline constexpr int kLogError = 4;
inline constexpr int kLogOff = 6;

class Log {
public:
    /// An output stream of the log (app/LogStream.h and its kinds).
    class Stream;
    /// A stream over standard output, standard error or a caller's stream.
    class StdStream;
    /// A stream into a file the log owns.
    class FileStream;

    /// A log without streams; lines are flushed at their end.
    Log();
    /// A log whose stream 0 writes to `output` (not owned; must outlive the
    /// log) at level 0; null gives no stream. Such a capture log gathers text
    /// until Flush unless SetFlushPerLine(true) is called, so a caller can
    /// collect several lines and decide when they go out.
    explicit Log(std::ostream* output);
    virtual ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Guard the log's state. Nothing here; ThreadedLogger takes a spin lock.
    virtual void Lock();
    virtual void Unlock();

    /// The level's tag ("[DEBUG]", "[VERBOSE]", "[INFO]", "[WARNING]",
    /// "[ERROR]"); empty for any level outside 0..4.
    static std::string LevelTag(int level);

    /// Starts an entry of the calling thread at `level`. A level other than the
    /// thread's current one first flushes the pending text under the old level.
    /// Appends the tag and one blank when the level has a tag and is enabled.
    Log& WriteLevel(int level);

    /// Appends the value as a default-formatted output stream writes it, when
    /// the calling thread's entry is enabled.
    template <typename T>
    Log& operator<<(const T& value)
    {
        qxpl::ScopedLock<Log> hold(this);
        Entry& entry = CurrentEntry();
        if (entry.enabled) {
            scratch_.str(std::string());
            scratch_.clear();
            scratch_ << value;
            entry.text += scratch_.str();
        }
        return *this;
    }
    /// Texts and characters; the text "\n" or the character '\n' ends the line
    /// like std::endl.
    Log& operator<<(const std::string& text);
    Log& operator<<(const char* text);
    Log& operator<<(char character);
    /// std::endl, std::flush or any other manipulator: ends the line.
    Log& operator<<(std::ostream& (*manipulator)(std::ostream&));

    /// The same as inserting the text (used for exception messages).
    Log& WriteString(const std::string& text);

    /// Ends the line: appends "\n" when enabled, then flushes the entry when
    /// flushing at end of line is on. The manipulator itself is not applied.
    Log& ApplyManipulator(std::ostream& (*manipulator)(std::ostream&));
    /// ApplyManipulator(std::endl).
    Log& EndLine();

    /// Copies the calling thread's pending entry to the streams that admit its
    /// level and empties it. The caller holds the lock (Lock/Unlock).
    void Flush();

    /// Attaches, re-levels or removes stream `id`; the caller holds the lock.
    /// An absent id is attached as a console stream (0 on standard output, any
    /// other id on standard error); level 6 removes the stream (file streams
    /// too); the level a stream already has changes nothing.
    void SetConsoleStreamLevel(std::uint32_t id, int level);

    /// Attaches a new file stream at `level`, truncating the file, optionally
    /// starting it with the UTF-8 byte order mark. Returns the stream's id (2,
    /// 3, ... in order of success), or -1 when the file cannot be opened, in
    /// which case the log is unchanged. Text already pending reaches the new
    /// file too at the next flush. Takes the lock itself: calling it while
    /// holding the lock deadlocks, since the lock is not recursive.
    int AddFileStream(const std::string& utf8Path, int level, bool writeByteOrderMark);

    /// Flushes the calling thread's entry, then closes and deletes every
    /// stream. Returns true.
    bool RemoveAllStreams();

    /// Whether insertions of the calling thread reach its entry.
    bool IsEnabled();
    /// Switches every entry on or off until the next level or stream change.
    void SetEnabled(bool enabled);
    bool IsFlushPerLine() const { return flushAtEndOfLine_; }
    void SetFlushPerLine(bool flushPerLine) { flushAtEndOfLine_ = flushPerLine; }
    /// Smallest level of the attached good streams; 6 when there is none.
    int GetMinimumLevel();
    /// The calling thread's pending text.
    std::string GetPendingText();

private:
    struct StreamRecord {
        std::int64_t listIndex = -1;  // position in streamList_
        std::unique_ptr<Stream> stream;
    };
    /// One thread's pending entry.
    struct Entry {
        int level = kLogVerbose;
        bool enabled = true;
        std::string text;
    };

    Entry& CurrentEntry();
    bool IsLevelEnabled(int level) const;
    void FlushEntry(Entry& entry);
    void RebuildStreamList();
    void RecomputeMinimumLevel();
    Log& AppendText(const char* text, std::size_t size);

    std::unordered_map<std::uint32_t, StreamRecord> streams_;
    std::vector<Stream*> streamList_;
    int minimumLevel_ = kLogVerbose;
    bool flushAtEndOfLine_ = true;
    int nextFileStreamId_ = 2;
    // What a thread's first entry starts with: true until the streams first
    // change, then whether level 1 passes the filter.
    bool newEntryEnabled_ = true;
    std::unordered_map<std::thread::id, Entry> entries_;
    // Formats inserted values; only touched under the lock.
    std::ostringstream scratch_;
};

/// The process's global logger, a ThreadedLogger shared by every thread. It is
/// built while the library loads and has no stream until the SDK's start
/// attaches the console.
Log& GlobalLog();

}  // namespace zr
