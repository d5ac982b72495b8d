#pragma once

// The one settings object of a project: simulated time span, frame rate,
// random seed, population multiplier, working and debug folders, debug
// switches, default bookmark, project origin and the view's manipulator
// state. It is no project object (no identifier, name or kind, not in the
// object database); its values live in its own attribute set, read and
// written by attribute type id like any object's. Every real change of a
// value is announced with a SettingsChangeMsg through the settings' own
// message manager, synchronously on the changing thread.

#include <memory>
#include <string>

#include "app/MsgManager.h"
#include "attributes/AttributeSet.h"

class IssueSet;
class ObjectDB;
class RandomGenerator;
struct Vec3d;

namespace xml {
class Group;
}

namespace zr {
class Log;
}

class Settings : public MsgManager {
public:
    /// All attributes at their defaults; no random generator yet.
    Settings();
    ~Settings() override;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    const AttributeSet& GetAttributes() const { return attributes; }
    /// Changes made through the set are announced.
    AttributeSet& GetAttributesForUpdate() { return attributes; }
    const Attribute* FindAttribute(int typeId) const { return attributes.FindAttribute(typeId); }
    Attribute* FindAttributeForUpdate(int typeId) { return attributes.FindAttributeForUpdate(typeId); }

    /// Resets every attribute to its default (announced), then, when `other`
    /// is given, replaces the set by clones of its attributes (not
    /// announced). Returns true.
    bool CopyFrom(const Settings* other);
    /// Reads the child group "Attributes"; false, and nothing changes, when
    /// it is missing.
    bool ReadXml(const xml::Group* group);
    /// Appends the child group "Attributes" with every saved attribute.
    bool WriteXml(xml::Group* group) const;
    /// Checks the values and the two folders; true when nothing was reported.
    /// A set default bookmark must name a bookmark of `objects` (6011 when it
    /// names no object, 6012 when it names another kind); the working folder
    /// must exist (1001, 1002); the debug folder must be set and, when
    /// absolute, exist (1003, 1004).
    bool Validate(const ObjectDB& objects, IssueSet& issues) const;

    /// Replaces the shared generator by a new one seeded from RandomSeed.
    /// Holders of the old generator keep it until they release it.
    void ResetRandomGenerator();
    /// Empty until ResetRandomGenerator.
    const std::shared_ptr<RandomGenerator>& GetRandomGenerator() const { return randomGenerator; }

    /// Frames per second.
    int GetFrameRate() const;
    /// Narrowed to single precision, as the simulation uses it.
    float GetPopulationMultiplier() const;
    int GetStartTimeInSeconds() const;
    int GetDurationInSeconds() const;
    /// Moves the time range to start at `seconds`, keeping its duration.
    void SetStartTimeInSeconds(int seconds);
    /// Keeps the start; the end becomes start + seconds (at least start + 1).
    void SetDurationInSeconds(int seconds);

    /// Anchors the manipulator and stores the axes (anchored, X, Y, Z in turn).
    void SetManipulatorAxes(const Vec3d& axisX, const Vec3d& axisY, const Vec3d& axisZ);
    /// Resets the four manipulator attributes to their defaults (each unless
    /// kept on reset). False when the Z axis attribute is missing, true when
    /// it is kept on reset, else the result of its reset.
    bool ResetManipulator();

    /// The attribute set's text dump with an empty prefix.
    void DumpToLog(zr::Log& log) const;
    /// The same dump into a text file; nothing is written when the file
    /// cannot be opened.
    void DumpToFile(const std::string& utf8Path) const;

    /// The key of the attribute, or "<none>" (translated) when absent.
    std::string GetAttributeKey(int typeId) const;
    /// False for null; otherwise the attribute sets compared (attributes
    /// flagged NotCompared ignored).
    bool Equals(const Settings* other) const;

private:
    void InstallCallbacks();
    void AnnounceChange(const Attribute& attribute, const AttributeData& previous);
    void StoreTimeRange(int start, int end);

    std::shared_ptr<RandomGenerator> randomGenerator;
    AttributeSet attributes;
};

/// True when the path names an existing directory (links followed); false for
/// a missing path and for any error. Never throws.
bool IsDirectory(const std::string& utf8Path);
