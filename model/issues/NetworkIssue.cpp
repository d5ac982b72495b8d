#include "model/issues/NetworkIssue.h"

#include <cctype>

#include "core/MessageFormat.h"

namespace {

const char* const kContext = "ctxRouteNetworkIssue";

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "Ball goal line" as a summary starts a sentence: lower case with its first
// non-blank letter raised; a named line reads "<name> <type>".
std::string SummaryLineText(const std::string& type, const std::string& name)
{
    std::string text = Lower(type);
    if (!name.empty())
        return name + " " + text;
    for (char& c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        }
    }
    return text;
}

std::string DescriptionLineText(const std::string& type, const std::string& name)
{
    return name.empty() ? Lower(type) : name + " " + Lower(type);
}

std::shared_ptr<NetworkIssue> MakeLineIssue(int code, const std::string& type, const std::string& name)
{
    auto issue = std::make_shared<NetworkIssue>(code);
    issue->SetDataString("GoalLineType", type);
    if (!name.empty())
        issue->SetDataString("GoalLineName", name);
    return issue;
}

}  // namespace

NetworkIssue::NetworkIssue(int code) : Issue(code, ERROR) {}

NetworkIssue::~NetworkIssue() = default;

void NetworkIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    const std::string type = GetText("GoalLineType");
    const std::string name = GetText("GoalLineName");
    const char* summary = nullptr;
    const char* description = nullptr;
    switch (GetCode()) {
    case S_GoalLineEndsOffFloor:
        summary = "%1 not connected to a floor";
        description = "The %1 is not connected to a floor.  Please ensure that both ends of the goal line are "
                      "positioned above the same floor and more than 0.2m away from the floor edge.";
        break;
    case S_GoalLinePointsOffFloor:
        summary = "%1 not connected to a floor";
        description = "The %1 is not connected to a floor.  Please ensure that all points of the goal line are "
                      "positioned above the same floor and more than 0.2m away from the floor edge.";
        break;
    case S_GoalLinesOnSameFloor:
        summary = "Goal lines are on the same floor";
        description = "The ball and box goal lines are on the same floor. Ensure that each goal line is on a "
                      "different floor.";
        break;
    case S_GoalLineOffObject:
        summary = "%1 not connected to its object";
        description = "The %1 is not connected to its object.  Please ensure that all points of the goal line are "
                      "positioned above the object.";
        break;
    default:
        return;
    }
    FillSubject(objects, record);
    std::string summaryText = TranslateString(kContext, summary);
    std::string descriptionText = TranslateString(kContext, description);
    if (GetCode() != S_GoalLinesOnSameFloor) {
        FormatArg(summaryText, SummaryLineText(type, name));
        FormatArg(descriptionText, DescriptionLineText(type, name));
    }
    record.summary = std::move(summaryText);
    record.description = std::move(descriptionText);
}

std::shared_ptr<NetworkIssue> MakeGoalLineEndsOffFloorIssue(const std::string& goalLineType,
                                                            const std::string& goalLineName)
{
    return MakeLineIssue(NetworkIssue::S_GoalLineEndsOffFloor, goalLineType, goalLineName);
}

std::shared_ptr<NetworkIssue> MakeGoalLinePointsOffFloorIssue(const std::string& goalLineType,
                                                              const std::string& goalLineName)
{
    return MakeLineIssue(NetworkIssue::S_GoalLinePointsOffFloor, goalLineType, goalLineName);
}

std::shared_ptr<NetworkIssue> MakeGoalLinesOnSameFloorIssue()
{
    return std::make_shared<NetworkIssue>(NetworkIssue::S_GoalLinesOnSameFloor);
}

std::shared_ptr<NetworkIssue> MakeGoalLineOffObjectIssue(const std::string& goalLineType,
                                                         const std::string& goalLineName)
{
    return MakeLineIssue(NetworkIssue::S_GoalLineOffObject, goalLineType, goalLineName);
}
