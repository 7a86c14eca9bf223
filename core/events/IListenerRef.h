#pragma once
// A listener handle: what the event dispatcher's handlers are registered under. Disposing the handle silences its
// handlers; they leave their event's list at the event's next trigger. Handlers keep only a weak hold on the handle
// (its life token), so a handle that is destroyed counts as disposed.

#include <memory>

namespace Orvane::Services::DevTools::Event {

class IListenerRef {
public:
    IListenerRef(const IListenerRef&) = delete;
    IListenerRef& operator=(const IListenerRef&) = delete;

    virtual bool IsDisposed() const = 0;
    virtual void Dispose(bool disposing) = 0;
    virtual void OnDispose() = 0;

    // Expires when the handle is destroyed.
    std::weak_ptr<const void> LifeToken() const { return _life; }

protected:
    IListenerRef() : _life(std::make_shared<char>(0)) {}
    ~IListenerRef() = default;

private:
    std::shared_ptr<char> _life;
};

}  // namespace Orvane::Services::DevTools::Event
