#pragma once
// The test component of the analytics centre: when it starts it sets the centre up and sends one event of each
// family, a purchase and a user property, then says in its text whether all of it went through.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Zorbel::Template::Analytics {

class AnalyticsTestScript : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<AnalyticsTestScript>& type);

    platform::Ref<platform::Text> text;  // may be unset

protected:
    void OnStart() override;
};

}  // namespace Zorbel::Template::Analytics
