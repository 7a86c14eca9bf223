#pragma once
// One advert service with how its start went: -1 failed, 0 not yet, above 0 ready. The facade checks it.

#include <cstdint>
#include <memory>
#include <string>

#include "core/class/FullTypeName.h"

template <class TService>
class ServiceContainer {
public:
    // A new service of the type.
    ServiceContainer() : Service(std::make_shared<TService>()) {}
    // The given service; a new one when none is given.
    explicit ServiceContainer(std::shared_ptr<TService> service)
        : Service(service ? std::move(service) : std::make_shared<TService>()) {}

    int32_t CorrectlyInit = 0;
    std::shared_ptr<TService> Service;

    bool IsCorrectlyInit() const { return CorrectlyInit > 0; }
    // The service type's full name, as the facade's messages give it.
    static std::string ServiceTypeName() { return Orvane::Tools::Class::FullTypeName<TService>(); }
};
