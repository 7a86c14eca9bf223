#pragma once
// The execution order that component types declare through their registration (TypeBuilder::Order), read by
// AddComponent for types that do not declare `static constexpr int ExecutionOrder`. Filled while the program starts
// (registrations run from static initialisers) and only read afterwards.

#include <optional>
#include <typeindex>

namespace platform {

class ExecutionOrders {
public:
    static void Set(std::type_index type, int order);
    static std::optional<int> Find(std::type_index type);
};

}  // namespace platform
