#pragma once
// Base of everything a Ref<T> can name (scene objects, components, scenes): it holds the token whose expiry tells
// every Ref that its target is gone. Not copyable: identity is the point.

#include <memory>

namespace platform {

template <class T>
class Ref;

class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() : _life(std::make_shared<char>(0)) {}
    ~Referable() = default;

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> _life;
};

}  // namespace platform
