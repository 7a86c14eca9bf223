#pragma once
// The one-argument events components expose to files, each named after its argument type between Engine and Event.
// A new one (a game record, say) follows the same pattern next to its argument type:
//
//     class EngineChestRoomItemEvent final
//         : public Zorbel::Tools::Extensions::NamedEngineEvent<EngineChestRoomItemEvent, ChestRoomItem*> {};

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/extensions/EngineEvent.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Zorbel::Tools::Extensions {

class EngineStringEvent final : public NamedEngineEvent<EngineStringEvent, std::string> {};
class EngineBoolEvent final : public NamedEngineEvent<EngineBoolEvent, bool> {};
class EngineIntEvent final : public NamedEngineEvent<EngineIntEvent, int> {};
class EngineFloatEvent final : public NamedEngineEvent<EngineFloatEvent, float> {};
class EngineDoubleEvent final : public NamedEngineEvent<EngineDoubleEvent, double> {};
class EngineVector2Event final : public NamedEngineEvent<EngineVector2Event, glm::vec2> {};
class EngineVector3Event final : public NamedEngineEvent<EngineVector3Event, glm::vec3> {};
class EngineVector4Event final : public NamedEngineEvent<EngineVector4Event, glm::vec4> {};
// The object or component the event is about; valid during the call only.
class EngineActorEvent final : public NamedEngineEvent<EngineActorEvent, platform::SceneObject*> {};
class EngineSceneBehaviourEvent final : public NamedEngineEvent<EngineSceneBehaviourEvent, platform::Behaviour*> {};

class EngineListBoolEvent final : public NamedEngineEvent<EngineListBoolEvent, std::vector<bool>> {};
class EngineListStringEvent final : public NamedEngineEvent<EngineListStringEvent, std::vector<std::string>> {};
class EngineListIntEvent final : public NamedEngineEvent<EngineListIntEvent, std::vector<int>> {};
class EngineListFloatEvent final : public NamedEngineEvent<EngineListFloatEvent, std::vector<float>> {};
class EngineListDoubleEvent final : public NamedEngineEvent<EngineListDoubleEvent, std::vector<double>> {};
class EngineListVector2Event final : public NamedEngineEvent<EngineListVector2Event, std::vector<glm::vec2>> {};
class EngineListVector3Event final : public NamedEngineEvent<EngineListVector3Event, std::vector<glm::vec3>> {};
class EngineListVector4Event final : public NamedEngineEvent<EngineListVector4Event, std::vector<glm::vec4>> {};
class EngineListActorEvent final : public NamedEngineEvent<EngineListActorEvent, std::vector<platform::SceneObject*>> {
};
class EngineListSceneBehaviourEvent final
    : public NamedEngineEvent<EngineListSceneBehaviourEvent, std::vector<platform::Behaviour*>> {};

}  // namespace Zorbel::Tools::Extensions
