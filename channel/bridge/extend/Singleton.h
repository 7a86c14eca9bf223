#pragma once
// The channel SDK's plain singleton (the base of AndroidBridge): one T per process, made under a lock on first use
// with its parameterless constructor, then OnSingletonInit. A failure inside OnSingletonInit passes to the caller
// and stores nothing, so the next access tries again. Dispose forgets the instance; the next access makes a new
// one. A disposed instance is kept until the process ends, so references handed out earlier stay valid.

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Zq::Extend {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        std::lock_guard lock(mLock);
        if (!mInstance) {
            std::unique_ptr<T> created(new T());
            static_cast<ISingleton&>(*created).OnSingletonInit();
            mInstance = std::move(created);
        }
        return *mInstance;
    }

    void OnSingletonInit() override {}
    virtual void Dispose() {
        std::lock_guard lock(mLock);
        if (mInstance.get() == this) s_disposed.push_back(std::move(mInstance));
    }
    // The SDK keeps this name for an initialisation that plain singletons do not have.
    void init() { throw std::logic_error("Singleton.init is not implemented"); }

protected:
    Singleton() = default;

private:
    inline static std::unique_ptr<T> mInstance;
    inline static std::recursive_mutex mLock;
    inline static std::vector<std::unique_ptr<T>> s_disposed;
};

}  // namespace Zq::Extend
