/*
 * Shows or hides a group and its title by counting its active entries.
 */
#include "game/race/common/CheckIsChildZero.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(CheckIsChildZero);

void CheckIsChildZero::Reflect(platform::TypeBuilder<CheckIsChildZero>& type) {
    type.Field("Title", &CheckIsChildZero::Title).Field("listChilds", &CheckIsChildZero::listChilds);
}

void CheckIsChildZero::Check() {
    int shown = 0;
    for (const auto& child : listChilds) {
        // Looks at the entry's own flag: entries beneath this object would otherwise count as
        // inactive while it is hidden, and the group could not come back.
        if (child && child->IsActiveSelf()) ++shown;
    }
    if (Title) Title->SetActive(shown > 0);
    Object().SetActive(shown > 0);
    if (!contentSzieFitter) contentSzieFitter = Object().GetComponent<platform::LayoutGroup>();
    if (contentSzieFitter) contentSzieFitter->LayoutNow();
}
