#pragma once
// A text placed in the 3D world rather than on a canvas, kept as state like the UI text: the text as set, its font
// size, character size and colour. It is drawn by the mesh renderer of its object, which carries its sorting layer.

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

class TextMesh : public Component {
public:
    static void Reflect(TypeBuilder<TextMesh>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    // World units per font unit.
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

private:
    std::string _text;
    int _fontSize = 0;
    float _characterSize = 1.0f;
    Color _color{1, 1, 1, 1};
};

}  // namespace platform
