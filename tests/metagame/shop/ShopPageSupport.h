#pragma once
// The shop's scene pages over the small read-only catalogue of fixtures/pages_catalogue.json: a shop run whose
// read-only catalogue is that file, a page scene of the content folder loaded as a scene of its own (the pages are
// not in the game's build list), and lookups of the views it made.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "metagame/shop/engine/CustomInventoryProductComponent.h"
#include "metagame/shop/engine/CustomShopProductComponent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace shoptest {

inline constexpr const char* kShopPage = "scenes/shop_page.json";
inline constexpr const char* kInventoryPage = "scenes/inventory_page.json";

// Puts the page file in the build under its own name and loads it; beforeStart may change the page's fields before
// its first frame, which has run on return.
inline void LoadPage(platform::Host& host, const std::string& file, const std::function<void()>& beforeStart = {},
                     int buildIndex = 90) {
    const std::string name = std::filesystem::path(file).stem().string();
    host.Scenes().AddToBuild(buildIndex, name, [file](platform::Scene& scene) {
        platform::ContentLibrary::Shared()->BuildScene(scene, file);
    });
    host.Scenes().LoadScene(name);
    if (beforeStart) beforeStart();
    host.RunFrame();
}

// The views of one kind in the loaded scenes, in hierarchy order.
template <class T>
std::vector<T*> Views(platform::Host& host) {
    return host.Scenes().FindObjectsOfType<T>();
}

template <class T>
T* ViewOf(platform::Host& host, const std::string& productId) {
    for (T* view : Views<T>(host)) {
        if (view->Product && view->Product->ProductId == productId) return view;
    }
    return nullptr;
}

class PageRun : public ShopRun {
protected:
    PageRun() {
        std::filesystem::copy_file("tests/metagame/shop/fixtures/pages_catalogue.json",
                                   readOnly.Path() / "shop_catalogue.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    void Load(const std::string& file, const std::function<void()>& beforeStart = {}) {
        LoadPage(host(), file, beforeStart);
        Settle(3);
    }
    bool Click(platform::SceneObject& object) { return platform::EventSystem::Click(object); }

    platform::LogCapture log;
};

}  // namespace shoptest
