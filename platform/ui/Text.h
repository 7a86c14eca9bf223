#pragma once
// A text drawn in a rectangle, kept as state: the text exactly as set (rich-text tags such as "<color=red>" stay in
// it verbatim), its font size, alignment and colour (the graphic's).

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

template <class T>
class TypeBuilder;
class Text : public Graphic {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Text>& type);
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value) { _richText = value; }

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
};

}  // namespace platform
