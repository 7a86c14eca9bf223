/*
 * Fills one promotion line in two stages: Init asks the model for its icon, and only its arrival
 * sets the sprite and connects the button. A click then reports an analytics event and opens the
 * model's tracked link.
 */
#include "marketing/AppLineBehaviour.h"

#include <exception>

#include "core/log/ZorbelLog.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/device/UrlOpener.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

void AppLineBehaviour::Reflect(platform::TypeBuilder<AppLineBehaviour>& type) {
    type.Field("Icon", &AppLineBehaviour::Icon).Field("button", &AppLineBehaviour::button);
}

void AppLineBehaviour::Init(const CrossPromotionModelPtr& model) {
    if (!model) return;
    // The icon may arrive after this line is gone, so the callbacks hold a Ref and look it up
    // again instead of using this.
    platform::Ref<AppLineBehaviour> self(this);
    model->GetAppIcon()
        .Then([self, model](const CrossPromotionModel::SpritePtr& sprite) {
            AppLineBehaviour* line = self.Get();
            if (!line) return;
            if (platform::Image* icon = line->Icon.Get()) icon->SetSprite(sprite);
            platform::Button* target = line->button.Get();
            if (!target) return;
            // A second Init used to add a second listener, so one click opened the store twice.
            if (line->_hasListener) target->onClick.RemoveListener(line->_listener);
            // The id is kept because RemoveListener needs it when a later Init replaces this
            // click.
            line->_listener = target->onClick.AddListener([self, model] {
                if (AppLineBehaviour* owner = self.Get()) owner->Clicked(model);
            });
            line->_hasListener = true;
        })
        .Catch([](std::exception_ptr error) {
            ZorbelLog::LogWarning(LogSource::CrossPromotion, platform::ErrorMessage(error));
        });
}

void AppLineBehaviour::Clicked(const CrossPromotionModelPtr& model) const {
    // Sent before the link is looked up, so a click on an app without a link is still counted.
    AnalyticsCenter::SendGamePlayEvent(kClickEvent, 1, {{"APP_NAME", model->Name}, {"TYPE", model->AdsFormat}});
    if (!model->ClickTrackingLinks) return;
    const auto url = model->ClickTrackingLinks->GetURL();
    if (!url) return;
    const std::string refusal = platform::UrlOpener::Current().Open(*url);
    if (!refusal.empty()) ZorbelLog::LogWarning(LogSource::CrossPromotion, refusal);
}

SKYDASH_REGISTER_COMPONENT(AppLineBehaviour);
