#pragma once

// Problems of the route network that validation finds on the objects:
// goal lines that do not stand on a floor (codes 3002, 3003), ball and box
// goal lines on one floor (3004), and goal lines off their own object (3005).
// All are errors; texts are translated in "ctxRouteNetworkIssue".
//
// Data: "GoalLineType", the kind of goal line as the caller translated it
// ("Portal goal line", "Ball goal line", ...), and "GoalLineName", a name
// that goes with it (stored only when not empty).

#include <memory>
#include <string>

#include "model/issues/Issue.h"

class NetworkIssue : public Issue {
public:
    static constexpr int S_GoalLineEndsOffFloor = 3002;
    static constexpr int S_GoalLinePointsOffFloor = 3003;
    static constexpr int S_GoalLinesOnSameFloor = 3004;
    static constexpr int S_GoalLineOffObject = 3005;

    /// Level ERROR.
    explicit NetworkIssue(int code);
    ~NetworkIssue() override;

    /// Codes other than 3002 to 3005 leave the record unchanged.
    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;

    /// The goal-line text of summaries: the type lower-cased with its first
    /// letter upper-cased, or, with a name, the name, a blank and the
    /// lower-cased type.
    std::string GetGoalLineTitleText() const;
    /// The goal-line text of descriptions: the lower-cased type, or as above
    /// with a name.
    std::string GetGoalLineText() const;
};

/// 3002: the two ends of a goal line are not above one floor.
std::shared_ptr<NetworkIssue> MakeGoalLineEndsOffFloorIssue(const std::string& goalLineType,
                                                             const std::string& goalLineName);
/// 3003: some point of a goal line is not above the floor.
std::shared_ptr<NetworkIssue> MakeGoalLinePointsOffFloorIssue(const std::string& goalLineType,
                                                               const std::string& goalLineName);
/// 3004: the ball and box goal lines stand on the same floor.
std::shared_ptr<NetworkIssue> MakeGoalLinesOnSameFloorIssue();
/// 3005: a goal line is not above its own object.
std::shared_ptr<NetworkIssue> MakeGoalLineOffObjectIssue(const std::string& goalLineType,
                                                          const std::string& goalLineName);
