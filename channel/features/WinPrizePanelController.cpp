/*
 * Fills a list of rows from a log, growing the list through RowAt and reusing its rows on later
 * calls. Init has to find the container first, because RowAt gives no row without it. Position i
 * in _listItemInfos serves log entry i, and the list never shrinks: Show only switches surplus
 * rows off.
 */
#include "channel/features/WinPrizePanelController.h"

#include "platform/content/Templates.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The two colours differ only in their last component, 0 for odd rows and 1 for even ones.
const platform::Color WinPrizePanelController::OddNumberTitleColor{1, 1, 1, 0};
const platform::Color WinPrizePanelController::EvenNumberTitleColor{1, 1, 1, 1};

namespace {

platform::Text* TextOf(platform::SceneObject& row, const char* name) {
    platform::SceneObject* part = row.FindChild(name, true);
    return part ? part->GetComponent<platform::Text>() : nullptr;
}

// The server's text as it stands: the label draws no markup.
void SetPlainText(platform::SceneObject& row, const char* name, const std::string& text) {
    if (platform::Text* label = TextOf(row, name)) {
        label->SetSupportRichText(false);
        label->SetText(text);
    }
}

}  // namespace

void WinPrizePanelController::Reflect(platform::TypeBuilder<WinPrizePanelController>& /*type*/) {}

void WinPrizePanelController::Init() {
    _btnBack = Part<platform::Button>("Title/BtnBack");
    _itemContent = Object().FindChild("RewardInfoItems", true);
    // The listener holds a reference that it checks before use, so a tap arriving after the
    // controller is gone does nothing.
    const platform::Ref<WinPrizePanelController> self(this);
    if (platform::Button* back = _btnBack.Get()) {
        back->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
}

// Adds rows until the index exists. With two children in the container and index 3, rows 0 and 1
// are those children, and rows 2 and 3 are made from the template. Number and colour depend on
// position alone, so they are set once here and not on each Show. The result can be null, so
// callers check it.
platform::SceneObject* WinPrizePanelController::RowAt(size_t index) {
    platform::SceneObject* content = _itemContent.Get();
    if (!content) return nullptr;
    while (_listItemInfos.size() <= index) {
        const size_t next = _listItemInfos.size();
        platform::SceneObject& row = next < content->ChildCount()
                                         ? content->Child(next)
                                         : platform::Templates::Instantiate(kRowTemplate, content);
        const size_t number = next + 1;
        if (platform::Text* nums = TextOf(row, "TxtNums")) nums->SetText(std::to_string(number));
        if (auto* image = row.GetComponent<platform::Image>()) {
            image->SetColor(number % 2 == 1 ? OddNumberTitleColor : EvenNumberTitleColor);
        }
        _listItemInfos.emplace_back(&row);
    }
    return _listItemInfos[index].Get();
}

void WinPrizePanelController::Show(const std::vector<uvo::CheckRequestResponseBoundsLog>& log) {
    FeaturePanelBase::Show();
    for (size_t i = 0; i < log.size(); ++i) {
        platform::SceneObject* row = RowAt(i);
        if (!row) return;
        // A row kept from an earlier call may have been hidden by a shorter log.
        row->SetActive(true);
        SetPlainText(*row, "TxtDate", log[i].dt);
        SetPlainText(*row, "TxtInfo", log[i].desc);
    }
    // After a log of five entries and then one of three, rows 3 and 4 are switched off here.
    for (size_t i = log.size(); i < _listItemInfos.size(); ++i) {
        if (platform::SceneObject* row = _listItemInfos[i].Get()) row->SetActive(false);
    }
}

SKYDASH_REGISTER_COMPONENT(WinPrizePanelController);
