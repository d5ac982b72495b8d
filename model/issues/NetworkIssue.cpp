#include "model/issues/NetworkIssue.h"

#include "core/MessageFormat.h"
#include "core/SentenceCase.h"
#include "core/TextConversion.h"

namespace {

const char* const kContext = "ctxRouteNetworkIssue";

std::shared_ptr<NetworkIssue> MakeGoalLineIssue(int code, const std::string& type, const std::string& name)
{
    auto issue = std::make_shared<NetworkIssue>(code);
    issue->SetDataString("GoalLineType", type);
    if (!name.empty())
        issue->SetDataString("GoalLineName", name);
    return issue;
}

std::string Fill(const char* text, const std::string& argument)
{
    // In one pass: the goal-line text holds a user's name, which may itself
    // look like a placeholder.
    return FormatArgs(TranslateString(kContext, text), {argument});
}

}  // namespace

NetworkIssue::NetworkIssue(int code) : Issue(code, ERROR) {}

NetworkIssue::~NetworkIssue() = default;

std::string NetworkIssue::GetGoalLineTitleText() const
{
    const std::string name = GetText("GoalLineName");
    if (name.empty())
        return ToSentenceCase(GetText("GoalLineType"));
    return name + " " + ToLower(GetText("GoalLineType"));
}

std::string NetworkIssue::GetGoalLineText() const
{
    const std::string name = GetText("GoalLineName");
    if (name.empty())
        return ToLower(GetText("GoalLineType"));
    return name + " " + ToLower(GetText("GoalLineType"));
}

void NetworkIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    switch (GetCode()) {
    case S_GoalLineEndsOffFloor:
        FillSubject(objects, record);
        record.summary = Fill("%1 not connected to a floor", GetGoalLineTitleText());
        record.description = Fill("The %1 is not connected to a floor.  Please ensure that both ends of the goal "
                                  "line are positioned above the same floor and more than 0.2m away from the floor "
                                  "edge.",
                                  GetGoalLineText());
        break;
    case S_GoalLinePointsOffFloor:
        FillSubject(objects, record);
        record.summary = Fill("%1 not connected to a floor", GetGoalLineTitleText());
        record.description = Fill("The %1 is not connected to a floor.  Please ensure that all points of the goal "
                                  "line are positioned above the same floor and more than 0.2m away from the floor "
                                  "edge.",
                                  GetGoalLineText());
        break;
    case S_GoalLinesOnSameFloor:
        FillSubject(objects, record);
        record.summary = TranslateString(kContext, "Goal lines are on the same floor");
        record.description = TranslateString(
            kContext, "The ball and box goal lines are on the same floor. Ensure that each goal line is on a "
                      "different floor.");
        break;
    case S_GoalLineOffObject:
        FillSubject(objects, record);
        record.summary = Fill("%1 not connected to its object", GetGoalLineTitleText());
        record.description = Fill("The %1 is not connected to its object.  Please ensure that all points of the "
                                  "goal line are positioned above the object.",
                                  GetGoalLineText());
        break;
    default:
        break;
    }
}

std::shared_ptr<NetworkIssue> MakeGoalLineEndsOffFloorIssue(const std::string& goalLineType,
                                                             const std::string& goalLineName)
{
    return MakeGoalLineIssue(NetworkIssue::S_GoalLineEndsOffFloor, goalLineType, goalLineName);
}

std::shared_ptr<NetworkIssue> MakeGoalLinePointsOffFloorIssue(const std::string& goalLineType,
                                                               const std::string& goalLineName)
{
    return MakeGoalLineIssue(NetworkIssue::S_GoalLinePointsOffFloor, goalLineType, goalLineName);
}

std::shared_ptr<NetworkIssue> MakeGoalLinesOnSameFloorIssue()
{
    return std::make_shared<NetworkIssue>(NetworkIssue::S_GoalLinesOnSameFloor);
}

std::shared_ptr<NetworkIssue> MakeGoalLineOffObjectIssue(const std::string& goalLineType,
                                                          const std::string& goalLineName)
{
    return MakeGoalLineIssue(NetworkIssue::S_GoalLineOffObject, goalLineType, goalLineName);
}
