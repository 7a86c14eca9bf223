#pragma once
// A viewport onto a larger content rectangle, kept as state. The normalized position says which part shows: 0 is the
// content's left or bottom edge at the viewport's, 1 its right or top edge; it is read from where the content is
// and setting it moves the content (along the axes the view scrolls). Except in the unrestricted movement type the
// position is kept within 0-1, as the content settles there once a drag ends. Velocity is state for the callers
// that stop or read it; nothing here drags or glides.

#include <glm/vec2.hpp>
#include "platform/reflect/EnumNames.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signal.h"

namespace platform {

template <class T>
class TypeBuilder;
class ScrollRect : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<ScrollRect>& type);
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Signal<glm::vec2> onValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The rectangle the content shows through: the viewport when set, else the scroll view's own.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }

    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    // (0, 0) without content. On an axis where the content is no larger than the viewport: 1 when the content's
    // lower edge is below the viewport's, else 0.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }

private:
    struct Bounds {
        glm::vec2 min;
        glm::vec2 size;
    };
    // The content's and the viewport's extents, both in the viewport's local units.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    float AxisPosition(int axis) const;
    // True when the content moved.
    bool MoveAxis(int axis, float value);
    void SetAxis(int axis, float value);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    glm::vec2 _velocity{0.0f};
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr EnumEntry<ScrollRect::MovementType> Entries[] = {
        {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {ScrollRect::MovementType::Elastic, "Elastic"},
        {ScrollRect::MovementType::Clamped, "Clamped"},
    };
};

}  // namespace platform
