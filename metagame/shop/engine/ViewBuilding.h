#pragma once
// What every shop and inventory view does to build itself from a blueprint: empty a container, make a copy of a
// blueprint under it and take the component the copy must carry, and fetch a product's icon.

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "metagame/shop/ShopProduct.h"
#include "platform/async/Promise.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace Orvane::Services::MetaGame::Shop::Engine {

// Where a view logs a failure of its chain: the publisher's plain log, the engine's log or its error log. A set-up
// error (a missing blueprint or component, a SetUpError thrown inside the chain) always goes to the engine's
// error log, so that it is never hidden behind a switched-off tag.
class SetUpError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum class FailureLog { Zorbel, Engine, EngineError };
void LogFailure(const std::exception_ptr& error, FailureLog where);

// Destroys every child of the container (at the frame's end; lookups pass over them at once). None: nothing.
void ClearContainer(const platform::Ref<platform::SceneObject>& container);

// A new copy of the blueprint under the container and its first T; a copy without one is destroyed and the
// scene's set-up error thrown with `missing`.
template <class T>
T& InstantiateWith(const platform::TemplateRef& blueprint, const platform::Ref<platform::SceneObject>& container,
                   const char* missing) {
    platform::SceneObject& copy = blueprint.Instantiate(container.Get());
    T* component = copy.GetComponent<T>();
    if (!component) {
        copy.Destroy();
        throw SetUpError(missing);
    }
    return *component;
}

// The product's image through the media cache; a product without an icon address rejects with NETWORK_ERROR
// "No icon url was found.".
platform::Promise<std::shared_ptr<platform::Sprite>> GetIcon(const ShopProduct& product);
// Fetches the icon; when it arrives the placeholder is hidden and the image shown with it. A failure goes to the
// engine's log. Either widget may be unset.
void ShowIcon(const ShopProduct& product, const platform::Ref<platform::Image>& image,
              const platform::Ref<platform::Image>& placeHolder);

}  // namespace Orvane::Services::MetaGame::Shop::Engine
