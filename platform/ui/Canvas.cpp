/*
 * Fits a root screen-space canvas to the device screen and answers which canvas governs another.
 * SetRenderMode, SetScaleFactor, OnCreate and OnFrame all lead to SyncToScreen, which writes
 * nothing when the rectangle is already in place, so it can run every frame. The questions about
 * the tree walk up the parents afresh on each call, so their answers follow an object that is
 * moved under another parent.
 */
#include "platform/ui/Canvas.h"

#include <stdexcept>

#include "platform/device/Screen.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    SyncToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated test so that NaN, which compares false with everything, is refused
    // along with zero and negatives.
    if (!(factor > 0)) throw std::invalid_argument("a canvas scale factor must be positive");
    _scaleFactor = factor;
    SyncToScreen();
}

bool Canvas::IsRootCanvas() const {
    for (SceneObject* object = Object().Parent(); object; object = object->Parent()) {
        if (object->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* object = Object().Parent(); object; object = object->Parent()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

Canvas& Canvas::SortingCanvas() {
    // Take a root A, a plain canvas B below it and a plain canvas C below B: C gets A, since B is
    // neither a root nor an override. Were B to override the sorting, C would get B.
    if (_overrideSorting) return *this;
    for (SceneObject* object = Object().Parent(); object; object = object->Parent()) {
        Canvas* canvas = object->GetComponent<Canvas>();
        if (canvas && (canvas->_overrideSorting || canvas->IsRootCanvas())) return *canvas;
    }
    return *this;
}

RectTransform& Canvas::GetRectTransform() const {
    // Kept while it stands: every canvas asks for it every frame, and the look-up casts each component in turn.
    if (RectTransform* held = _rect.Get(); held && !held->IsDestroyPending()) return *held;
    RectTransform& rect = RectTransform::Of(Object());
    _rect = Ref<RectTransform>(&rect);
    return rect;
}

void Canvas::SyncToScreen() {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform& rect = GetRectTransform();
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // A file may hold a scale of 0; the canvas then stays at the screen's size rather than divide by it.
    const float scale = _scaleFactor > 0 ? _scaleFactor : 1.0f;
    // A 1920x1080 screen with a factor of 2 gives a size of 960x540, shown at local scale 2 and
    // centred on (960, 540).
    const glm::vec2 size = screen / scale;
    Transform& transform = GetTransform();
    const glm::vec3 centre(screen * 0.5f, 0.0f);
    if (rect._sizeDelta == size && rect._anchorMin == glm::vec2(0.0f) && rect._anchorMax == glm::vec2(0.0f) &&
        rect._pivot == glm::vec2(0.5f) && transform.Position() == centre &&
        transform.LocalScale() == glm::vec3(scale)) {
        return;
    }
    rect.KeepingAnchoredPositions([&] {
        rect._anchorMin = glm::vec2(0.0f);
        rect._anchorMax = glm::vec2(0.0f);
        rect._pivot = glm::vec2(0.5f);
        rect._sizeDelta = size;
    });
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(scale));
    transform.SetPosition(centre);
}

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::_renderMode)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("scaleFactor", &Canvas::_scaleFactor);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Canvas);
