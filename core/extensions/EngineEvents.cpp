/*
 * Registers the named event types with the reflection system, one line per type, as the shared
 * template behind them does not register anything itself.
 */
#include "core/extensions/EngineEvents.h"

#include "platform/reflect/Reflect.h"

// Registered so that the inspector and files can name them.
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineStringEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineBoolEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineIntEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineFloatEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineDoubleEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineVector2Event);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineVector3Event);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineVector4Event);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineActorEvent);
// Handlers are matched by exact argument type, so a method for this event must be registered for
// platform::Behaviour* itself; one registered for a pointer to a derived class is passed over.
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineSceneBehaviourEvent);
// The list events pass the whole list in one call: a handler for this one takes a
// std::vector<bool>, and one registered for bool does not match.
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListBoolEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListStringEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListIntEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListFloatEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListDoubleEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListVector2Event);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListVector3Event);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListVector4Event);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListActorEvent);
SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EngineListSceneBehaviourEvent);
