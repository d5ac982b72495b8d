#pragma once

// Problems found while a project is opened: a file written by an experimental
// or a newer version, a results database too old for analysis or playback,
// properties of older files that the version updaters drop, and objects
// renamed on opening because another object of the file had their name.
// Every code is a WARNING except 2002 (newer version), after which opening
// fails.
// Texts are translated in "ctxProjectIssue" (2013 and 2014: "ctxProject").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "model/issues/Issue.h"

class ProjectIssue : public Issue {
public:
    static constexpr int S_ExperimentalVersion = 2001;
    static constexpr int S_NewerVersion = 2002;
    static constexpr int S_OldDatabaseSlice = 2003;
    static constexpr int S_OldDatabaseAnalysis = 2004;
    static constexpr int S_OldDatabasePlayback = 2005;
    static constexpr int S_ConsumeToken = 2008;
    static constexpr int S_EffectiveWidth = 2009;
    static constexpr int S_GoalLinePaddingWidth = 2010;
    static constexpr int S_GoalLinePaddingLength = 2011;
    static constexpr int S_BookmarkRunsRemoved = 2012;
    static constexpr int S_DivideTallyChanged = 2013;
    static constexpr int S_AvatarStyle = 2014;
    /// Two objects of one stored project had the same name; the later one was
    /// added under a new name.
    static constexpr int S_ObjectRenamedOnLoad = 2015;

    /// Level ERROR; the factories of warnings lower it.
    explicit ProjectIssue(int code);
    ~ProjectIssue() override;

    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;
};

// Versions are packed one byte per part, most significant first; they are
// stored as their dotted text under "FileVersion".

std::shared_ptr<ProjectIssue> MakeExperimentalVersionIssue(std::uint32_t fileVersion);
/// The only ERROR of the family: the caller stops opening after adding it.
std::shared_ptr<ProjectIssue> MakeNewerVersionIssue(std::uint32_t fileVersion);
std::shared_ptr<ProjectIssue> MakeOldDatabaseSliceIssue(std::uint32_t databaseVersion);
std::shared_ptr<ProjectIssue> MakeOldDatabaseAnalysisIssue(std::uint32_t databaseVersion);
std::shared_ptr<ProjectIssue> MakeOldDatabasePlaybackIssue(std::uint32_t databaseVersion);
std::shared_ptr<ProjectIssue> MakeConsumeTokenIssue(const qx::GlobalID& subject);
/// Widths in metres, ball form ("AlphaWidth") and box form ("OmegaWidth").
std::shared_ptr<ProjectIssue> MakeEffectiveWidthIssue(const qx::GlobalID& subject, double ballWidth,
                                                      double boxWidth);
/// Padding in metres.
std::shared_ptr<ProjectIssue> MakeGoalLinePaddingWidthIssue(const qx::GlobalID& subject, double padding);
std::shared_ptr<ProjectIssue> MakeGoalLinePaddingLengthIssue(const qx::GlobalID& subject, double padding);
/// The bookmark is the subject; the removed runs go under "SimulationRuns".
std::shared_ptr<ProjectIssue> MakeBookmarkRunsRemovedIssue(const qx::GlobalID& subject,
                                                           const std::vector<qx::GlobalID>& runs);
std::shared_ptr<ProjectIssue> MakeDivideTallyChangedIssue(const qx::GlobalID& subject);
std::shared_ptr<ProjectIssue> MakeAvatarStyleIssue(const qx::GlobalID& subject);
/// The renamed object is the subject; its stored name goes under "OldName",
/// the name it was given under "NewName".
std::shared_ptr<ProjectIssue> MakeObjectRenamedIssue(const qx::GlobalID& subject, const std::string& oldName,
                                                     const std::string& newName);
