#pragma once
// Base of the game's skill components: the queries every skill answers, empty here.

#include <string>

#include "platform/scene/Behaviour.h"

class BaseSkill : public platform::Behaviour {
public:
    virtual void Init() {}
    virtual std::string SkillName() const { return {}; }
};
