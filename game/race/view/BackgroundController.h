#pragma once
// The town backgrounds: each index has a colour palette (fog, vertical fog, skybox, buildings) and its background
// objects; index 0 is the classic race's, 1 and up the daily races' towns. SetBackground applies one at once; a
// transition closes the current background, carries the chasing bots from the track being left to the one being
// entered, and applies the new town over two seconds, with the daily-race button locked meanwhile.

#include <memory>
#include <vector>

#include "game/race/view/ColorPalette.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFields.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class PlayerController;

class BackgroundController : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<BackgroundController>& type);

    // Seconds a transition takes.
    static constexpr double kTransitionSeconds = 2;

    // The background a transition to `index` goes to with `count` background objects: 0 stays 0 (the classic
    // race's), 1 and up cycle through the towns 1 to count - 1; with fewer than two objects, or below 0, 0.
    static int TransitionIndex(int index, int count);

    void Init();
    // Applies palette and background objects of the index at once; the current index stays as it is.
    void SetBackground(int index);
    // The next town: 1 to L - 1 in turn (L background objects).
    void SkipBackground();
    platform::Routine ChangeOnBackGroundIndex(int index);
    // Switches the scene's fog on or off.
    void DisableFog();
    const std::shared_ptr<ColorPalette>& GetCurrentBackground() const { return _currentBg; }
    int GetCurrentIndex() const { return _currentIndex; }
    void DebugTransition();
    // The editor's hook: previews the palette of _indexToDebug when asked to.
    void OnValidate();

protected:
    void OnQuit() override;

private:
    void ApplyPalette(const ColorPalette& palette);
    const ColorPalette* Palette(int index) const;
    platform::SceneObject* BackgroundActor(int index) const;
    platform::SceneObject* FrontActor(int index) const;
    // Hides the current background and front objects, shows those of the index and makes them current.
    void ShowActors(int index);
    void CloseAnimators(int index);

    // Editor values.
    int _indexToDebug = 0;       ///< palette the editor preview and DebugTransition apply
    bool _applyDebug = false;    ///< set in the editor: apply _indexToDebug once, then cleared
    float _transitionSpeed = 1;  ///< kept for the scenes; not read

    // Editor references. Index 0 of the per-background lists is the normal race's, 1 and up the daily towns.
    std::vector<std::shared_ptr<ColorPalette>> _colorPalettes;
    std::vector<platform::Ref<platform::SceneObject>> _backgroundActors;
    std::vector<platform::Ref<platform::SceneObject>> _frontBGActors;
    platform::Ref<platform::SceneObject> _normalParent;  ///< holder of the normal track
    platform::Ref<platform::SceneObject> _dailyParent;   ///< holder of the daily track
    platform::Ref<PlayerController> _playerController;
    platform::Ref<platform::Renderer> _verticalFogRenderer;  ///< its material takes the vertical fog colour
    std::shared_ptr<platform::Material> _skyboxMaterial;
    std::shared_ptr<platform::Material> _buildingMaterial;  ///< takes the building glow
    // Animators per background index, and of the two track holders.
    std::vector<platform::Ref<platform::Animator>> _bgAnimators;
    std::vector<platform::Ref<platform::Animator>> _bgFrontAnimators;
    platform::Ref<platform::Animator> _normalAnimator;
    platform::Ref<platform::Animator> _dailyAnimator;
    platform::Ref<platform::Button> _dailyRaceButton;  ///< locked during a transition

    // Run state.
    std::shared_ptr<ColorPalette> _currentBg;  ///< the palette in force (the one a transition heads for)
    platform::Ref<platform::SceneObject> _currentBgActor;
    platform::Ref<platform::SceneObject> _currentFrontBgActor;
    int _currentIndex = 0;  ///< background in force; follows only at a transition's end or a skip
};
