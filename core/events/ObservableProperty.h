#pragma once
// One value with a change handler that gets the previous and the current value on every assignment, equal values
// included. The handler runs before the value is stored, so reading Value inside it still gives the previous one.

#include <functional>
#include <utility>

namespace Orvane::Tools::Class {

template <class T>
class ObservableProperty {
public:
    using OnChange = std::function<void(const T& previousValue, const T& currentValue)>;

    ObservableProperty() = default;
    // No notification for the initial value.
    explicit ObservableProperty(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        NotifyChange(value, newValue);
        value = std::move(newValue);
    }
    ObservableProperty& operator=(T newValue) {
        SetValue(std::move(newValue));
        return *this;
    }
    operator T() const { return value; }

    void NotifyChange(const T& previousValue, const T& currentValue) {
        if (OnValueChanged) OnValueChanged(previousValue, currentValue);
    }

    OnChange OnValueChanged;

private:
    T value{};
};

}  // namespace Orvane::Tools::Class
