#pragma once
// A light as state: its kind, colour, intensity, range and the shadows it casts (the game turns the sun's shadows on
// and off with the frame rate). Nothing is lit.

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    static void Reflect(TypeBuilder<Light>& type);

    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

private:
    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1;
    float _range = 10;
    LightShadows _shadows = LightShadows::None;
};

}  // namespace platform
