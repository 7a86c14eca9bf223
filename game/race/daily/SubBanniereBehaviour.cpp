/*
 * Shows one of two state objects for the day's wins, plus the reward picture. SetReward with
 * numbers picks the state and stores the count that WinTimes returns, while the sprite overload
 * touches only the picture. The inherited creation step runs a second late, from a routine.
 */
#include "game/race/daily/SubBanniereBehaviour.h"

#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(SubBanniereBehaviour);

void SubBanniereBehaviour::Reflect(platform::TypeBuilder<SubBanniereBehaviour>& type) {
    type.Base<BanniereBehaviour>()
        .Field("ImgSkin", &SubBanniereBehaviour::ImgSkin)
        .Field("_txtWinTimes", &SubBanniereBehaviour::_txtWinTimes)
        .Field("_objComplete", &SubBanniereBehaviour::_objComplete)
        .Field("_objUnComplete", &SubBanniereBehaviour::_objUnComplete);
}

void SubBanniereBehaviour::OnCreate() {
    StartRoutine(DelayedCreation());
}

platform::Routine SubBanniereBehaviour::DelayedCreation() {
    co_await platform::WaitSeconds(1);
    CreationStep();
}

void SubBanniereBehaviour::SetReward(int winTimes, int nbGet) {
    if (platform::SceneObject* complete = _objComplete.Get()) complete->SetActive(false);
    if (platform::SceneObject* open = _objUnComplete.Get()) open->SetActive(false);
    _winTimes = winTimes;
    // Either count above 2 completes the banner: winTimes 2 with nbGet 1 shows "2/3", while
    // winTimes 2 with nbGet 3 shows the complete state and leaves the text untouched.
    if (nbGet > 2 || winTimes > 2) {
        if (platform::SceneObject* complete = _objComplete.Get()) complete->SetActive(true);
        return;
    }
    if (platform::SceneObject* open = _objUnComplete.Get()) open->SetActive(true);
    if (platform::Text* text = _txtWinTimes.Get()) text->SetText(std::to_string(winTimes) + "/3");
}

void SubBanniereBehaviour::SetReward(const std::shared_ptr<platform::Sprite>& sprite) {
    if (platform::Image* image = ImgSkin.Get()) image->SetSprite(sprite);
}
