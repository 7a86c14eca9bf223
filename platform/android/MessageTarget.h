#pragma once
// What a component derives from (next to Behaviour) to take engine messages: the Java layer names an object and one
// of its methods, and sends one text payload. Each method is registered by name with its handler, usually in the
// constructor; no reflection is needed.
//
//   class CoreManager : public platform::Behaviour, public platform::MessageTarget {
//       CoreManager() { RegisterMessage("DataCallBack", [this](const std::string& p) { DataCallBack(p); }); }
//   };

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class MessageTarget {
public:
    using Handler = std::function<void(const std::string& payload)>;

    virtual ~MessageTarget() = default;

    bool HandlesMessage(std::string_view method) const { return Find(method) != nullptr; }
    // Runs the method's handler (its exceptions pass on); false when the method is not registered.
    bool ReceiveMessage(std::string_view method, const std::string& payload) const;
    // The registered names, in registration order.
    std::vector<std::string> MessageNames() const;

protected:
    // A second registration of a name replaces the first.
    void RegisterMessage(std::string method, Handler handler);

private:
    const Handler* Find(std::string_view method) const;

    std::vector<std::pair<std::string, Handler>> _handlers;
};

}  // namespace platform
