#pragma once

#include "app/MsgManager.h"

/// The project settings object. Only its construction exists so far: the
/// settings attributes come with the simulation setup objects. Object life
/// cycle operations (Init, CompileForSimulation) receive it.
class Settings : public MsgManager {
public:
    Settings();
    ~Settings() override;
};
