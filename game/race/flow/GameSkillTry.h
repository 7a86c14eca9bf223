#pragma once
// What the game flow asks of the skill popup (the skill video popup implements it): the temporary skill ends with
// every race.

class GameSkillTry {
public:
    virtual ~GameSkillTry() = default;

    virtual void LoseSkill() = 0;
};
