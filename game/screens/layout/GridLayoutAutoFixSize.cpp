/*
 * Sets the cell width a single time, from the rectangle's width at start; a later resize is not
 * followed.
 */
#include "game/screens/layout/GridLayoutAutoFixSize.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

SKYDASH_REGISTER_COMPONENT(GridLayoutAutoFixSize);

void GridLayoutAutoFixSize::Reflect(platform::TypeBuilder<GridLayoutAutoFixSize>& /*type*/) {}

void GridLayoutAutoFixSize::OnStart() {
    platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    if (!grid) grid = GetComponent<platform::GridLayoutGroup>();
    if (!grid) return;
    gridLayoutGroup = platform::Ref<platform::GridLayoutGroup>(grid);
    const platform::RectTransform* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    const glm::vec2 cell = grid->CellSize();
    // Two columns have one gap between them: width 420 with spacing 20 gives (420 - 20) * 0.5 =
    // 200 per cell.
    grid->SetCellSize({(rect->GetRect().width - grid->Spacing().x) * 0.5f, cell.y});
}
