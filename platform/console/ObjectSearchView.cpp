/*
 * Lists the scene objects whose name contains the filter, walking every loaded scene from its
 * roots down. Each rebuild starts from an empty view, puts the search input first and then adds a
 * button per match. Typing in the input goes through SetFilter, which requests the next rebuild.
 */
#include "platform/console/ObjectSearchView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void ObjectSearchView::SetFilter(std::string filter) {
    _filter = std::move(filter);
    RequestRebuild();
}

void ObjectSearchView::OnEntrySelected(ConsoleNode& /*node*/) {}

void ObjectSearchView::RebuildView() {
    Clear();
    Root().AddTextInput("Search", _filter, [this](const std::string& text) { SetFilter(text); });
    SceneManager* manager = SceneManager::TryCurrent();
    if (!manager) return;
    const std::string filter = Lower(_filter);
    size_t more = 0;
    std::function<void(SceneObject&, const std::string&)> visit = [&](SceneObject& object,
                                                                      const std::string& parentPath) {
        // Leaves out the whole subtree of an object about to be destroyed.
        if (object.IsDestroyPending()) return;
        const std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
        // An empty filter is found in every name, so it lists everything.
        if (Lower(object.Name()).find(filter) != std::string::npos) {
            // The search input is a child too, so with kMaxEntries at 100 the test passes for 100
            // matches, and later ones are only counted.
            if (Root().Children().size() <= kMaxEntries) {
                ConsoleNode& entry = Root().AddButton(path, nullptr);
                entry.SetObject(&object);
                entry.SetOnPress([this, node = &entry] { OnEntrySelected(*node); });
            } else {
                ++more;
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) visit(object.Child(i), path);
    };
    for (Scene* scene : manager->LoadedScenes()) {
        for (SceneObject* root : scene->RootObjects()) visit(*root, "");
    }
    if (more > 0) {
        ConsoleNode& rest = Root().AddButton(fmt::format("{} more", more), nullptr);
        rest.SetOnPress([this, node = &rest] { OnEntrySelected(*node); });
    }
}

}  // namespace platform
