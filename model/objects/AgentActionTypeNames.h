#pragma once

#include <string>

class EnumNameTable;

/// Names of the agent action types, context "ctxActionType".
const EnumNameTable& GetAgentActionTypeNameTable();
/// Names of the orders in which a list of actions runs, context "ctxActionListOrder".
const EnumNameTable& GetActionListOrderNameTable();

/// Translated display name of an action type; the translation of "Undefined" when unlisted.
std::string GetAgentActionTypeName(int actionType);
/// Translated display name of an action list order.
std::string GetActionListOrderName(int listOrder);

/// Waiting, seeking, evacuating, circulating, following a sign, applying an
/// action, leaving the simulation: types 18..21 and 30..40.
bool IsTaskActionType(int actionType);
/// Tokens, colour, avatar, network, clearing tasks or route history: types 7..16.
bool IsModifyActionType(int actionType);
