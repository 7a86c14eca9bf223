#pragma once
// Single-threaded promises: the asynchronous results that web requests, file reads and backend calls hand back.
// A Promise is a handle on shared state (copies see the same result) and is its own resolver. It settles once;
// handlers registered on a settled promise run at once, and a promise's handlers run in the order they were added.
//
//   Then(f)    f gets the value (nothing for Promise<void>) and may return a value, nothing or a Promise<U>, which is
//              waited for (flattened). A throw becomes the rejection of the returned promise.
//   Catch(f)   f gets the std::exception_ptr of a rejection. Returning a T (or a Promise<T>) recovers into a
//              Promise<T>; returning nothing gives a Promise<void> that resolves once the source resolved or f ran.
//   Finally(f) f runs on either outcome; the returned promise then settles like the source (or rejects if f throws).
//
// A rejection nobody handles is not an error by itself: it is simply never looked at. Not thread-safe: other threads
// hand their results to the main thread first.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

template <typename T>
class Promise;

namespace promise_detail {

template <typename T>
struct IsPromise : std::false_type {};
template <typename U>
struct IsPromise<Promise<U>> : std::true_type {
    using Value = U;
};

// What Then gives back for a handler returning R.
template <typename R>
struct ThenResult {
    using Type = Promise<R>;
};
template <typename U>
struct ThenResult<Promise<U>> {
    using Type = Promise<U>;
};

enum class Status { Pending, Resolved, Rejected };

template <typename T>
struct State {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Listener = std::function<void(const State&)>;

    Status status = Status::Pending;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<Listener> listeners;
    bool dispatching = false;
};

}  // namespace promise_detail

// The text of a rejection reason: what() of a std::exception, else "unknown error".
inline std::string ErrorMessage(const std::exception_ptr& error) {
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// A rejection reason carrying a plain message (a std::runtime_error).
inline std::exception_ptr MakeError(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

template <typename T = void>
class Promise {
    using StateType = promise_detail::State<T>;
    using Stored = typename StateType::Stored;

public:
    using ValueType = T;

    // A new pending promise.
    Promise() : _state(std::make_shared<StateType>()) {}

    static Promise Resolved(Stored value) requires(!std::is_void_v<T>) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    static Promise Resolved() requires std::is_void_v<T> {
        Promise promise;
        promise.Resolve();
        return promise;
    }
    static Promise Rejected(std::exception_ptr error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    // Later settles of a settled promise are ignored.
    void Resolve(Stored value) requires(!std::is_void_v<T>) {
        if (_state->status != promise_detail::Status::Pending) return;
        _state->value.emplace(std::move(value));
        _state->status = promise_detail::Status::Resolved;
        Dispatch(_state);
    }
    void Resolve() requires std::is_void_v<T> {
        if (_state->status != promise_detail::Status::Pending) return;
        _state->value.emplace();
        _state->status = promise_detail::Status::Resolved;
        Dispatch(_state);
    }
    void Reject(std::exception_ptr error) {
        if (_state->status != promise_detail::Status::Pending) return;
        if (!error) error = MakeError("rejected without a reason");
        _state->error = std::move(error);
        _state->status = promise_detail::Status::Rejected;
        Dispatch(_state);
    }
    void Reject(const std::string& message) { Reject(MakeError(message)); }

    bool IsPending() const { return _state->status == promise_detail::Status::Pending; }
    bool IsResolved() const { return _state->status == promise_detail::Status::Resolved; }
    bool IsRejected() const { return _state->status == promise_detail::Status::Rejected; }

    template <typename F>
    auto Then(F onResolved) const {
        using R = Invoked<F>;
        using Next = typename promise_detail::ThenResult<R>::Type;
        Next next;
        Subscribe([next, f = std::move(onResolved)](const StateType& state) mutable {
            if (state.status == promise_detail::Status::Rejected) {
                next.Reject(state.error);
                return;
            }
            try {
                if constexpr (promise_detail::IsPromise<R>::value) {
                    Call(f, state).Forward(next);
                } else if constexpr (std::is_void_v<R>) {
                    Call(f, state);
                    next.Resolve();
                } else {
                    next.Resolve(Call(f, state));
                }
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    template <typename F>
    auto Catch(F onRejected) const {
        using R = std::decay_t<std::invoke_result_t<F&, std::exception_ptr>>;
        if constexpr (std::is_void_v<R>) {
            Promise<void> next;
            Subscribe([next, f = std::move(onRejected)](const StateType& state) mutable {
                if (state.status == promise_detail::Status::Resolved) {
                    next.Resolve();
                    return;
                }
                try {
                    f(state.error);
                    next.Resolve();
                } catch (...) {
                    next.Reject(std::current_exception());
                }
            });
            return next;
        } else {
            static_assert(!std::is_void_v<T>, "a Catch on a Promise<void> recovers with nothing");
            if constexpr (promise_detail::IsPromise<R>::value) {
                static_assert(std::is_same_v<typename promise_detail::IsPromise<R>::Value, T>,
                              "a Catch handler recovers with the promise's own type");
            } else {
                static_assert(std::is_convertible_v<R, T>, "a Catch handler recovers with the promise's own type");
            }
            Promise next;
            Subscribe([next, f = std::move(onRejected)](const StateType& state) mutable {
                if (state.status == promise_detail::Status::Resolved) {
                    next.Resolve(*state.value);
                    return;
                }
                try {
                    if constexpr (promise_detail::IsPromise<R>::value) {
                        f(state.error).Forward(next);
                    } else {
                        next.Resolve(f(state.error));
                    }
                } catch (...) {
                    next.Reject(std::current_exception());
                }
            });
            return next;
        }
    }

    template <typename F>
    Promise Finally(F onSettled) const {
        Promise next;
        Subscribe([next, f = std::move(onSettled)](const StateType& state) mutable {
            try {
                f();
            } catch (...) {
                next.Reject(std::current_exception());
                return;
            }
            next.Settle(state);
        });
        return next;
    }

    // Resolves with every value in the order of the input once all resolved; the first rejection rejects.
    // An empty list resolves at once.
    static auto All(std::vector<Promise> promises) {
        if constexpr (std::is_void_v<T>) {
            return AllOf(std::move(promises), Promise<void>());
        } else {
            return AllOf(std::move(promises), Promise<std::vector<T>>());
        }
    }

private:
    template <typename>
    friend class Promise;

    // The handler's result type: called with the value, or with nothing for Promise<void>.
    template <typename F>
    static auto InvokedType() {
        if constexpr (std::is_void_v<T>) {
            return std::type_identity<std::decay_t<std::invoke_result_t<F&>>>{};
        } else {
            return std::type_identity<std::decay_t<std::invoke_result_t<F&, const T&>>>{};
        }
    }
    template <typename F>
    using Invoked = typename decltype(InvokedType<F>())::type;

    template <typename F>
    static decltype(auto) Call(F& f, const StateType& state) {
        if constexpr (std::is_void_v<T>) {
            return f();
        } else {
            return f(*state.value);
        }
    }

    void Subscribe(typename StateType::Listener listener) const {
        _state->listeners.push_back(std::move(listener));
        if (_state->status != promise_detail::Status::Pending) Dispatch(_state);
    }

    // Runs the waiting listeners in order; one added while they run (on this settled promise) joins the queue.
    static void Dispatch(std::shared_ptr<StateType> state) {
        if (state->dispatching) return;
        state->dispatching = true;
        for (size_t i = 0; i < state->listeners.size(); ++i) {
            auto listener = std::move(state->listeners[i]);
            listener(*state);
        }
        state->listeners.clear();
        state->dispatching = false;
    }

    void Settle(const StateType& from) {
        if (from.status == promise_detail::Status::Rejected) {
            Reject(from.error);
        } else if constexpr (std::is_void_v<T>) {
            Resolve();
        } else {
            Resolve(*from.value);
        }
    }

    void Forward(Promise target) const {
        Subscribe([target](const StateType& state) mutable { target.Settle(state); });
    }

    template <typename Result>
    static Result AllOf(std::vector<Promise> promises, Result result) {
        if (promises.empty()) {
            if constexpr (std::is_void_v<T>) {
                result.Resolve();
            } else {
                result.Resolve({});
            }
            return result;
        }
        struct Gather {
            std::vector<std::optional<Stored>> values;
            size_t remaining = 0;
        };
        auto gather = std::make_shared<Gather>();
        gather->values.resize(promises.size());
        gather->remaining = promises.size();
        for (size_t i = 0; i < promises.size(); ++i) {
            promises[i].Subscribe([result, gather, i](const StateType& state) mutable {
                if (state.status == promise_detail::Status::Rejected) {
                    result.Reject(state.error);
                    return;
                }
                gather->values[i] = *state.value;
                if (--gather->remaining > 0) return;
                if constexpr (std::is_void_v<T>) {
                    result.Resolve();
                } else {
                    std::vector<T> values;
                    values.reserve(gather->values.size());
                    for (auto& value : gather->values) values.push_back(std::move(*value));
                    result.Resolve(std::move(values));
                }
            });
        }
        return result;
    }

    std::shared_ptr<StateType> _state;
};

}  // namespace platform
