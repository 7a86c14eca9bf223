#pragma once
// Promise continuations that run on the main thread through the main-thread executor, for callbacks that touch the
// scene: ThenInMainThread and FinallyInMainThread run theirs at the next per-frame run, CatchInMainThread at the next
// end-of-frame run; never synchronously, even on a promise that has already settled.
//
//   ThenInMainThread(p, action)   action(value) (or action() for Promise<void>); the new promise resolves with the
//                                 same value once it ran.
//   ThenInMainThread(p, f)        f(value) (or f()) returns a Promise<U>, which settles the new one.
//   CatchInMainThread(p, action)  action(exception_ptr) on a rejection; the new promise then rejects with it. A value
//                                 resolves the new promise at once.
//   FinallyInMainThread(p, action) queues action on either outcome; returns the promise's own Finally step, which
//                                 does not wait for the action.
//
// A rejection of the source passes on to the new promise at once. A callback that throws rejects the new promise
// with its exception, so a chain never hangs.

#include <exception>
#include <type_traits>
#include <utility>

#include "core/engine/MainThreadExecutor.h"
#include "platform/async/Promise.h"

namespace Orvane::Tools::Extensions {

namespace promise_extensions_detail {

template <class T>
struct IsPromise : std::false_type {};
template <class U>
struct IsPromise<platform::Promise<U>> : std::true_type {};

template <class T, class F>
auto CallbackResult() {
    if constexpr (std::is_void_v<T>) {
        return std::type_identity<std::decay_t<std::invoke_result_t<F&>>>{};
    } else {
        return std::type_identity<std::decay_t<std::invoke_result_t<F&, const T&>>>{};
    }
}

// Settles `to` as `from` settles.
template <class U>
void Forward(const platform::Promise<U>& from, platform::Promise<U> to) {
    if constexpr (std::is_void_v<U>) {
        from.Then([to]() mutable { to.Resolve(); });
    } else {
        from.Then([to](const U& value) mutable { to.Resolve(value); });
    }
    from.Catch([to](std::exception_ptr error) mutable { to.Reject(error); });
}

}  // namespace promise_extensions_detail

class PromiseExtensions {
public:
    template <class T, class F>
    static auto ThenInMainThread(const platform::Promise<T>& source, F callback) {
        using R = typename decltype(promise_extensions_detail::CallbackResult<T, F>())::type;
        if constexpr (promise_extensions_detail::IsPromise<R>::value) {
            return ThenChained<T, R>(source, std::move(callback));
        } else {
            static_assert(std::is_void_v<R>, "a main-thread continuation returns nothing or a promise");
            return ThenAction(source, std::move(callback));
        }
    }

    template <class T, class F>
    static platform::Promise<T> CatchInMainThread(const platform::Promise<T>& source, F callback) {
        platform::Promise<T> next;
        platform::Promise<void> watched;
        if constexpr (std::is_void_v<T>) {
            watched = source.Then([next]() mutable { next.Resolve(); });
        } else {
            watched = source.Then([next](const T& value) mutable { next.Resolve(value); });
        }
        watched.Catch([next, callback = std::move(callback)](std::exception_ptr error) mutable {
            Engine::MainThreadExecutor::ExecuteInLateUpdate([next, callback, error]() mutable {
                try {
                    callback(error);
                } catch (...) {
                    next.Reject(std::current_exception());
                    return;
                }
                next.Reject(error);
            });
        });
        return next;
    }

    template <class T, class F>
    static platform::Promise<T> FinallyInMainThread(const platform::Promise<T>& source, F callback) {
        return source.Finally(
            [callback = std::move(callback)]() { Engine::MainThreadExecutor::ExecuteInUpdate(callback); });
    }

private:
    template <class T, class F>
    static platform::Promise<T> ThenAction(const platform::Promise<T>& source, F callback) {
        platform::Promise<T> next;
        platform::Promise<void> watched;
        if constexpr (std::is_void_v<T>) {
            watched = source.Then([next, callback = std::move(callback)]() mutable {
                Engine::MainThreadExecutor::ExecuteInUpdate([next, callback]() mutable {
                    try {
                        callback();
                    } catch (...) {
                        next.Reject(std::current_exception());
                        return;
                    }
                    next.Resolve();
                });
            });
        } else {
            watched = source.Then([next, callback = std::move(callback)](const T& value) mutable {
                Engine::MainThreadExecutor::ExecuteInUpdate([next, callback, value]() mutable {
                    try {
                        callback(value);
                    } catch (...) {
                        next.Reject(std::current_exception());
                        return;
                    }
                    next.Resolve(value);
                });
            });
        }
        watched.Catch([next](std::exception_ptr error) mutable { next.Reject(error); });
        return next;
    }

    template <class T, class R, class F>
    static R ThenChained(const platform::Promise<T>& source, F callback) {
        R next;
        platform::Promise<void> watched;
        if constexpr (std::is_void_v<T>) {
            watched = source.Then([next, callback = std::move(callback)]() mutable {
                Engine::MainThreadExecutor::ExecuteInUpdate([next, callback]() mutable {
                    try {
                        promise_extensions_detail::Forward(callback(), next);
                    } catch (...) {
                        next.Reject(std::current_exception());
                    }
                });
            });
        } else {
            watched = source.Then([next, callback = std::move(callback)](const T& value) mutable {
                Engine::MainThreadExecutor::ExecuteInUpdate([next, callback, value]() mutable {
                    try {
                        promise_extensions_detail::Forward(callback(value), next);
                    } catch (...) {
                        next.Reject(std::current_exception());
                    }
                });
            });
        }
        watched.Catch([next](std::exception_ptr error) mutable { next.Reject(error); });
        return next;
    }
};

}  // namespace Orvane::Tools::Extensions
