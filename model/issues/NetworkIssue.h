#pragma once

// Problems of the navigation network that validation finds before a run:
// goal lines that do not rest on a floor or on their object (codes 3002, 3003,
// 3005) and an element whose two goal lines land on one floor (3004). All are
// errors. Texts are translated in "ctxRouteNetworkIssue".
//
// The route and approach-map codes (3001, 3006, 3007) come with the network
// build, which knows goals and floors at run time.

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
};

// The goal line type is translated by the caller in its own context ("Ball
// goal line" in "ctxCEObject"); the name is stored only when not empty.

/// 3002: the ends of a goal line do not both rest on one floor.
std::shared_ptr<NetworkIssue> MakeGoalLineEndsOffFloorIssue(const std::string& goalLineType,
                                                            const std::string& goalLineName);
/// 3003: some point of a goal line does not rest on the floor.
std::shared_ptr<NetworkIssue> MakeGoalLinePointsOffFloorIssue(const std::string& goalLineType,
                                                              const std::string& goalLineName);
/// 3004: both goal lines of an element rest on the same floor.
std::shared_ptr<NetworkIssue> MakeGoalLinesOnSameFloorIssue();
/// 3005: some point of a goal line is not over its object.
std::shared_ptr<NetworkIssue> MakeGoalLineOffObjectIssue(const std::string& goalLineType,
                                                         const std::string& goalLineName);
