#pragma once

#include "app/Msg.h"

class Project;

/// Sent by a project through its own message manager at the end of Close
/// (also when an open project is destroyed).
class ProjectCloseEndMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 2;

    ProjectCloseEndMsg() = default;
    explicit ProjectCloseEndMsg(Project* project) : project(project) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    Project* project = nullptr;
};
