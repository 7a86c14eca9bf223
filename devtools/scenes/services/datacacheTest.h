#pragma once
// The test component of custom user data: when it starts it stores sample records, reads them back before and after
// a push and a pull, stores a null, and then exercises the store's two push triggers (ten sets in a row, and a set
// thirty seconds after the last push), logging each step. Failed requests go to the error log.

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::DevTools {
class Sequence;
}

namespace Orvane::Services::GameTools {

class datacacheTest : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<datacacheTest>& type);

    // The text of the record under the key; empty when the key holds none.
    static std::string TextOf(const std::string& key);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<DevTools::Sequence> _triggers;
};

}  // namespace Orvane::Services::GameTools
