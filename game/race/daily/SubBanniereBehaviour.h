#pragma once
// The win-count banner: the day's wins as "n/3" or its complete state, and the picture of the next reward to win.

#include "game/race/daily/BanniereBehaviour.h"

class SubBanniereBehaviour : public BanniereBehaviour {
public:
    static void Reflect(platform::TypeBuilder<SubBanniereBehaviour>& type);

    platform::Ref<platform::Image> ImgSkin;

    void SetCoinImage(int, const std::shared_ptr<platform::Sprite>&) override {}
    void SetReward(int winTimes, int nbGet) override;
    void SetReward(const std::shared_ptr<platform::Sprite>& sprite);
    int WinTimes() const { return _winTimes; }

protected:
    // Waits 1 s of game time before the banner's own creation step.
    void OnCreate() override;
    void OnEnable() override {}
    void OnDisable() override {}

private:
    platform::Routine DelayedCreation();

    int _winTimes = 0;
    platform::Ref<platform::Text> _txtWinTimes;
    platform::Ref<platform::SceneObject> _objComplete;
    platform::Ref<platform::SceneObject> _objUnComplete;
};
