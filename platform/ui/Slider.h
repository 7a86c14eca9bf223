#pragma once
// A value between a minimum and a maximum (a progress bar, a setting), kept as state. The value is always clamped
// to the range and, with whole numbers, rounded to the nearest integer (halves to even); onValueChanged runs only
// when the value really changes, also when a new range moves it.

#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

template <class T>
class TypeBuilder;
class Slider : public Selectable {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Slider>& type);
    Signal<float> onValueChanged;

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0-1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

protected:
    // A file's fields go in as written, in any order; the value is brought into the range once they are all there.
    void OnCreate() override { Set(_value, false); }

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

}  // namespace platform
