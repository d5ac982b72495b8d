#pragma once

class EnumNameTable;

/// The event kinds by sub-kind number (qx::EventEnums::EventType):
/// identifiers ("EventJourney") are the sub-type names of events in project
/// files; display names ("Journey") translate in "ctxEventType". Built once,
/// safe against concurrent first use.
const EnumNameTable& GetEventTypeNameTable();
