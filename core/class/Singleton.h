#pragma once
// Base of plain service objects (the monetization facade, the online logger): one T per process, made with its
// parameterless constructor on the first read of Instance() and kept until the process ends.
//
//   class OnlineLogger : public Singleton<OnlineLogger> { ... };
//
// The first read takes a lock, so two threads reading it together still get one instance. A T whose constructor
// reads its own Instance() deadlocks (it would otherwise make instances without end).

#include <memory>
#include <mutex>

namespace Orvane::Tools::Class {

template <class T>
class Singleton {
public:
    static T& Instance() {
        std::lock_guard lock(_lock);
        if (!_instance) _instance.reset(new T());
        return *_instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    inline static std::unique_ptr<T> _instance;
    inline static std::mutex _lock;
};

}  // namespace Orvane::Tools::Class
