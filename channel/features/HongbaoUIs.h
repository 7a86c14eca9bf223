#pragma once
// The canvas of the red-envelope windows (the template "HongbaoStarterCanvas"): it lists the windows placed under
// it, opens and closes them by type, and tells listeners when the first window opens and when the last one closes.

#include <functional>
#include <vector>

#include "channel/features/HongbaoUI.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
class Canvas;
}  // namespace platform

namespace HongbaoStarter {

class HongbaoUIs : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "HongbaoStarterCanvas";
    static constexpr int MAX_CANVAS_SORT_ORDER = 10000;
    static constexpr int MAX_CANVAS_SORT_ORDER_tips = 99999;
    static constexpr int kStartSortingOrder = 30000;

    static void Reflect(platform::TypeBuilder<HongbaoUIs>& type);

    // The run's canvas, made from its template on first use.
    static HongbaoUIs& inst();
    // The canvas when one lives, without making it.
    static HongbaoUIs* Existing();

    template <class T>
    void Show(std::function<void()> handlerBack, int t) {
        if (T* window = Find<T>()) ShowWindow(*window, std::move(handlerBack), t);
    }
    template <class T>
    void Hide() {
        if (T* window = Find<T>()) Hide(*window);
    }
    void Hide(HongbaoUI& ui);
    template <class T>
    bool isShowing() const {
        T* window = Find<T>();
        return window && window->IsOpen();
    }
    bool isShowingAny() const;
    void HideAll();
    void SetVisible(bool vis);

    template <class T>
    T* Find() const {
        for (const auto& ui : uis) {
            if (auto* typed = dynamic_cast<T*>(ui.Get())) return typed;
        }
        return nullptr;
    }

    // Raised when a window opens while none was open, and when the last open window closes.
    static platform::Signal<>& onHongbaoUIShow();
    static platform::Signal<>& onHongbaoUIHide();

    int sortingOrder = 1000;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void init();
    void ShowWindow(HongbaoUI& window, std::function<void()> handlerBack, int t);

    std::vector<platform::Ref<HongbaoUI>> uis;
    platform::Ref<platform::Canvas> canvas;
    bool inited = false;
};

}  // namespace HongbaoStarter
