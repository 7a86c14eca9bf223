#pragma once
// A progress bar: an image filled to the ratio of a progressor and a text "progress / max". Both parts are optional.

#include <memory>

#include "metagame/rewards/IProgressor.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::UI::Engine {

class ProgressBarComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ProgressBarComponent>& type);

    void Init(std::shared_ptr<const Model::IProgressor> progressor);
    const std::shared_ptr<const Model::IProgressor>& Progressor() const { return _progressor; }

    platform::Ref<platform::Image> ProgressContent;  ///< its fill amount shows the ratio
    platform::Ref<platform::Text> ProgressText;

private:
    std::shared_ptr<const Model::IProgressor> _progressor;
};

}  // namespace Orvane::Services::UI::Engine
