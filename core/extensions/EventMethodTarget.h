#pragma once
// Lets a behaviour receive the events that scene and template files bind to it by method name (a shop's
// "OnItemSelected" wired to the game's handler). Mix it into the behaviour and register each method, usually in the
// constructor:
//
//     class ShopHooks : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
//     public:
//         ShopHooks() {
//             OnEventMethod<std::string>("ShowItem", [this](const std::string& id) { Show(id); });
//             OnEventMethod("Refresh", [this] { Refresh(); });   // bound to an event of any argument
//         }
//     };
//
// A method taking an argument runs only for events of exactly that argument type; one without an argument runs for
// any event.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Zorbel::Tools::Extensions {

class EventMethodTarget {
public:
    virtual ~EventMethodTarget() = default;

    // Runs the method of that name taking `argumentType` (or else the one taking nothing); false when there is none.
    virtual bool ReceiveEventCall(std::string_view name, const std::type_info& argumentType, const void* argument);

protected:
    // Each replaces a method of the same name and argument type.
    template <class T>
    void OnEventMethod(std::string name, std::function<void(const T&)> method) {
        Register(std::move(name), &typeid(T),
                 [method = std::move(method)](const void* argument) { method(*static_cast<const T*>(argument)); });
    }
    void OnEventMethod(std::string name, std::function<void()> method);

private:
    struct Method {
        const std::type_info* argumentType;  // null: takes nothing
        std::function<void(const void*)> call;
    };
    void Register(std::string name, const std::type_info* argumentType, std::function<void(const void*)> call);

    std::map<std::string, std::vector<Method>, std::less<>> _methods;
};

}  // namespace Zorbel::Tools::Extensions
