#pragma once
// A sprite drawn in a rectangle, kept as state: the sprite, how it is drawn (simple, sliced, tiled or filled) and,
// for a filled image, how much of it shows (the fill amount, 0-1) and from where.

#include <memory>
#include "platform/reflect/EnumNames.h"

#include "platform/ui/Graphic.h"

namespace platform {

template <class T>
class TypeBuilder;
class Sprite;  // platform/render

class Image : public Graphic {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Image>& type);
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0-1; a value that is not a number leaves the amount as it is.
    void SetFillAmount(float amount);
    // Which edge or corner the fill starts from (0 = left, bottom or the first corner of the method).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

template <>
struct EnumNames<Image::Type> {
    static constexpr EnumEntry<Image::Type> Entries[] = {
        {Image::Type::Simple, "Simple"},
        {Image::Type::Sliced, "Sliced"},
        {Image::Type::Tiled, "Tiled"},
        {Image::Type::Filled, "Filled"},
    };
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr EnumEntry<Image::FillMethod> Entries[] = {
        {Image::FillMethod::Horizontal, "Horizontal"}, {Image::FillMethod::Vertical, "Vertical"},
        {Image::FillMethod::Radial90, "Radial90"},     {Image::FillMethod::Radial180, "Radial180"},
        {Image::FillMethod::Radial360, "Radial360"},
    };
};

}  // namespace platform
