#pragma once
// Hides a titled group of entries (a shop section) when none of its entries is shown, and shows it again with its
// title when one is. Its owner calls Check after filling the entries.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CheckIsChildZero : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CheckIsChildZero>& type);

    // Counts the entries that are active themselves; the title and this object are shown when one is, hidden
    // otherwise; then the layout of this object is computed again.
    void Check();

    platform::Ref<platform::SceneObject> Title;                    ///< the group's title, shown with the group
    std::vector<platform::Ref<platform::SceneObject>> listChilds;  ///< the entries Check counts

private:
    // The vertical layout of its own object, taken the first time it is needed.
    platform::Ref<platform::LayoutGroup> contentSzieFitter;
};
