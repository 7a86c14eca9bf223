#include "metagame/shop/engine/ViewBuilding.h"

#include "backend/Media.h"
#include "backend/OrvaneError.h"
#include "core/extensions/ActorExtensions.h"
#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

namespace Orvane::Services::MetaGame::Shop::Engine {

void LogFailure(const std::exception_ptr& error, FailureLog where) {
    const std::string message = platform::ErrorMessage(error);
    bool setUp = false;
    try {
        std::rethrow_exception(error);
    } catch (const SetUpError&) {
        setUp = true;
    } catch (...) {
    }
    if (setUp || where == FailureLog::EngineError) {
        platform::Log::Error(message);
    } else if (where == FailureLog::Engine) {
        platform::Log::Info(message);
    } else {
        UI::Console::ZorbelLog::Log(message);
    }
}

void ClearContainer(const platform::Ref<platform::SceneObject>& container) {
    if (!container) return;
    for (platform::SceneObject* child : Tools::Extensions::ActorExtensions::GetChildren(*container)) child->Destroy();
}

platform::Promise<std::shared_ptr<platform::Sprite>> GetIcon(const ShopProduct& product) {
    using Result = platform::Promise<std::shared_ptr<platform::Sprite>>;
    if (product.IconURL.empty()) {
        return Result::Rejected(std::make_exception_ptr(
            Backend::OrvaneError(Backend::ERROR_STATUS::NETWORK_ERROR, "No icon url was found.")));
    }
    return DevTools::Media::GetSprite(product.IconURL);
}

}  // namespace Orvane::Services::MetaGame::Shop::Engine

namespace Orvane::Services::MetaGame::Shop::Engine {

void ShowIcon(const ShopProduct& product, const platform::Ref<platform::Image>& image,
              const platform::Ref<platform::Image>& placeHolder) {
    GetIcon(product)
        .Then([image, placeHolder](const std::shared_ptr<platform::Sprite>& sprite) {
            if (placeHolder) placeHolder->Object().SetActive(false);
            if (!image) return;
            image->SetSprite(sprite);
            image->Object().SetActive(true);
        })
        .Catch([](std::exception_ptr error) { LogFailure(error, FailureLog::Engine); });
}

}  // namespace Orvane::Services::MetaGame::Shop::Engine
