#pragma once
// A language switch: each NextLangage (a button bound to it by name) selects the next language of its list for the
// game's texts, wrapping round to the first.

#include <string>
#include <vector>

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ChangeLangage : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<ChangeLangage>& type);

    ChangeLangage();

    // Nothing happens with an empty list.
    void NextLangage();
    // The selected language's place in the list, -1 when it is not in it.
    int CurrentIndex() const { return _currentLangageIndex; }

    std::vector<std::string> _langageStrings;

protected:
    void OnCreate() override;

private:
    int _currentLangageIndex = -1;
};
