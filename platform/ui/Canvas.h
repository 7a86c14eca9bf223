#pragma once
// The root of a UI tree: it decides the order in which trees are hit (higher sorting order first) and, in screen
// space, spans the device screen. A root screen-space canvas drives its own RectTransform: size = screen size /
// scale factor, centred on the screen, scale = scale factor, so that world units below it are screen pixels. It
// follows a change of the screen size on its next frame, and at once when world corners or a hit test are asked.
// The render mode is kept as state; hit tests treat every canvas as screen space.
//
// A canvas nested in another is part of that canvas's drawing order unless it overrides the sorting.

#include "platform/reflect/EnumNames.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {

template <class T>
class TypeBuilder;
class RectTransform;

class Canvas : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Canvas>& type);
    // Canvases follow the screen before other behaviours read their rectangles.
    static constexpr int ExecutionOrder = -2000;

    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    float ScaleFactor() const { return _scaleFactor; }
    // Throws std::invalid_argument unless positive.
    void SetScaleFactor(float factor);

    // No canvas above it.
    bool IsRootCanvas() const;
    // The topmost canvas of its tree (itself for a root).
    Canvas& RootCanvas();
    // The canvas whose sorting order places this one: itself when it is a root or overrides the sorting.
    Canvas& SortingCanvas();

    RectTransform& GetRectTransform() const;
    // Brings a root screen-space canvas to the screen's size; nothing for the others.
    void SyncToScreen();

protected:
    void OnCreate() override { SyncToScreen(); }
    void OnFrame() override { SyncToScreen(); }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    mutable Ref<RectTransform> _rect;  // GetRectTransform's answer
};

template <>
struct EnumNames<Canvas::RenderMode> {
    static constexpr EnumEntry<Canvas::RenderMode> Entries[] = {
        {Canvas::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {Canvas::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {Canvas::RenderMode::WorldSpace, "WorldSpace"},
    };
};

}  // namespace platform
