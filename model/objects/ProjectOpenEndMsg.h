#pragma once

#include "app/Msg.h"

class Project;

/// Sent by a project through its own message manager when New, Open or
/// OpenFromProject has completed.
class ProjectOpenEndMsg : public Msg {
public:
    static constexpr std::int32_t S_typeId = 1;

    ProjectOpenEndMsg() = default;
    explicit ProjectOpenEndMsg(Project* project) : project(project) {}

    std::int32_t GetTypeId() const override { return S_typeId; }

    Project* project = nullptr;
};
