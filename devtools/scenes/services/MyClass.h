#pragma once
// The sample record the data-store test keeps in custom user data: a text and two flags, one of them private, which
// the store leaves out as the engine's serialiser leaves out private fields.

#include <string>

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::GameTools {

class MyClass {
public:
    static void Reflect(platform::TypeBuilder<MyClass>& type);

    MyClass() = default;
    // Both flags take boolTest.
    MyClass(bool boolTest, std::string test) : test(std::move(test)), boolTest(boolTest), _boolTest(boolTest) {}

    // Its stored form, the JSON text of its public fields.
    std::string ToString() const;
    bool PrivateFlag() const { return _boolTest; }

    std::string test;
    bool boolTest = false;

private:
    bool _boolTest = false;
};

}  // namespace Orvane::Services::GameTools
