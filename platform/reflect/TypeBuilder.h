#pragma once
// Lists a type's fields, once, in the type's static Reflect function; every reader of fields (scene and template
// files, settings assets, XML, the console's inspector, the reflection helpers) uses that one list.
//
//   class CoinsController : public platform::Behaviour {
//   public:
//       static void Reflect(platform::TypeBuilder<CoinsController>& type) {
//           type.Field("_startCoins", &CoinsController::_startCoins)
//               .Field("_coinsText", &CoinsController::_coinsText);  // a Ref<Text>: a path in files
//       }
//   };
//   SKYDASH_REGISTER_COMPONENT(CoinsController);   // in the .cpp, at namespace scope
//
// Base<B>() takes B's fields (B has its own Reflect), placed before this type's own whatever the call order.
// Method(name, &T::F) lists a member or static function without parameters for the inspector (MethodAccess tells
// public from not). Order(n) sets a component's execution order (as `static constexpr int ExecutionOrder` does); it
// takes effect for registered types. Property(name, getter, setter) lists a value read and written through member
// functions. Mistakes in a Reflect function (a name used twice, an empty name) throw std::logic_error when it first
// runs, which for registered types is while the program starts.

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/SettingsAsset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeName.h"
#include "platform/scene/ExecutionOrders.h"

namespace platform {

namespace reflect_detail {
template <class V>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};
}  // namespace reflect_detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() takes a base class of the type");
        static_assert(Reflectable<B>, "Base<B>() takes a base class with a static Reflect function");
        const TypeInfo& base = TypeOf<B>();
        _type._bases.push_back(&base);
        for (const FieldInfo& inherited : base.Fields()) {
            FieldInfo field = inherited;
            auto up = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
            auto upConst = [](const void* instance) -> const void* {
                return static_cast<const B*>(static_cast<const T*>(instance));
            };
            field._get = [get = inherited._get, upConst](const void* instance) { return get(upConst(instance)); };
            if (inherited._set) {
                field._set = [set = inherited._set, up](void* instance, const Orvane::Libs::JSON::JSONNode& value,
                                                        LoadContext& context) { set(up(instance), value, context); };
            }
            if (inherited._locate) {
                field._locate = [locate = inherited._locate, up](void* instance) { return locate(up(instance)); };
            }
            Insert(std::move(field), true);
        }
        return *this;
    }

    template <class V, class C>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "Field() takes a member of the type or of one of its bases");
        static_assert(HasFieldTraits<V>,
                      "this field's type has no FieldTraits: specialise platform::FieldTraits for it, give it a "
                      "static Reflect function, or EnumNames for an enum");
        FieldInfo field = Describe<V>(std::move(name));
        field._get = [member](const void* instance) {
            return FieldTraits<V>::Save(static_cast<const T*>(instance)->*member);
        };
        field._set = [member](void* instance, const Orvane::Libs::JSON::JSONNode& value, LoadContext& context) {
            FieldTraits<V>::Load(value, static_cast<T*>(instance)->*member, context);
        };
        field._locate = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
        Insert(std::move(field), false);
        return *this;
    }

    // A value read with `getter` and written with `setter` (both member functions of the type).
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(HasFieldTraits<V>, "this property's type has no FieldTraits");
        FieldInfo field = Describe<V>(std::move(name));
        field._property = true;
        field._get = [getter](const void* instance) {
            return FieldTraits<V>::Save(std::invoke(getter, *static_cast<const T*>(instance)));
        };
        field._set = [setter](void* instance, const Orvane::Libs::JSON::JSONNode& value, LoadContext& context) {
            V read{};
            const size_t before = context.PendingReferences();
            FieldTraits<V>::Load(value, read, context);
            // The value read is a temporary: a reference noted into it could not be set later.
            if (context.PendingReferences() != before) context.Fail("a property cannot hold references to objects");
            try {
                std::invoke(setter, *static_cast<T*>(instance), std::move(read));
            } catch (const std::exception& e) {
                // A setter refusing a value (a negative radius) is reported at its place in the file.
                context.Fail(e.what());
            }
        };
        Insert(std::move(field), false);
        return *this;
    }

    // A property that files and the inspector can read but not write.
    template <class G>
    TypeBuilder& Property(std::string name, G getter) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(HasFieldTraits<V>, "this property's type has no FieldTraits");
        FieldInfo field = Describe<V>(std::move(name));
        field._property = true;
        field._get = [getter](const void* instance) {
            return FieldTraits<V>::Save(std::invoke(getter, *static_cast<const T*>(instance)));
        };
        Insert(std::move(field), false);
        return *this;
    }

    // A member function or a static function without parameters.
    template <class F>
    TypeBuilder& Method(std::string name, F function, MethodAccess access = MethodAccess::Public) {
        MethodInfo method;
        if (name.empty()) throw std::logic_error(_type._fullName + ": a method needs a name");
        for (const MethodInfo& listed : _type._methods) {
            if (listed._name == name) {
                throw std::logic_error(_type._fullName + ": the method name '" + name + "' is used twice");
            }
        }
        method._name = std::move(name);
        method._public = access == MethodAccess::Public;
        method._declaringType = &_type;
        if constexpr (std::is_member_function_pointer_v<F>) {
            using R = std::invoke_result_t<F, T&>;
            method._invoke = [function](void* instance) {
                return ResultText<R>([&] { return std::invoke(function, *static_cast<T*>(instance)); });
            };
            Describe<R>(method);
        } else {
            static_assert(std::is_invocable_v<F>, "Method() takes a member or static function without parameters");
            using R = std::invoke_result_t<F>;
            method._static = true;
            method._invoke = [function](void*) { return ResultText<R>([&] { return std::invoke(function); }); };
            Describe<R>(method);
        }
        _type._methods.push_back(std::move(method));
        return *this;
    }

    TypeBuilder& Order(int order) {
        static_assert(std::is_base_of_v<Component, T>, "Order() is for component types");
        if constexpr (requires { T::ExecutionOrder; }) {
            if (order != T::ExecutionOrder) {
                throw std::logic_error(_type._fullName + ": Order() differs from its ExecutionOrder constant");
            }
        }
        _type._executionOrder = order;
        ExecutionOrders::Set(typeid(T), order);
        return *this;
    }

private:
    template <class R>
    static std::string ResultTypeName() {
        using V = std::remove_cvref_t<R>;
        if constexpr (std::is_void_v<V>) {
            return "void";
        } else if constexpr (reflect_detail::IsList<V>::value) {
            return "list[" + ResultTypeName<typename V::value_type>() + "]";
        } else if constexpr (HasFieldTraits<V>) {
            return FieldTraits<V>::TypeName();
        } else {
            return DottedTypeName(typeid(V));
        }
    }

    template <class R>
    static void Describe(MethodInfo& method) {
        method._resultTypeName = ResultTypeName<R>();
        method._returnsValue = !std::is_void_v<R>;
    }

    template <class R, class Call>
    static std::string ResultText(Call&& call) {
        using V = std::remove_cvref_t<R>;
        if constexpr (std::is_void_v<V>) {
            call();
            return {};
        } else if constexpr (reflect_detail::IsList<V>::value || !HasFieldTraits<V>) {
            (void)call();
            return {};
        } else if constexpr (std::is_same_v<V, std::string>) {
            return call();
        } else {
            const Orvane::Libs::JSON::JSONNodePtr node = FieldTraits<V>::Save(call());
            std::string text = node->Value();
            return text.empty() ? node->ToString() : text;
        }
    }

    template <class V>
    FieldInfo Describe(std::string name) {
        if (name.empty()) throw std::logic_error(_type._fullName + ": a field needs a name");
        FieldInfo field;
        field._public = name[0] != '_';
        field._name = std::move(name);
        field._typeName = FieldTraits<V>::TypeName();
        field._kind = reflect_detail::KindOf<V>();
        field._valueType = &typeid(V);
        field._shape = &reflect_detail::ShapeOf<V>();
        field._declaringType = &_type;
        return field;
    }

    void Insert(FieldInfo field, bool inherited) {
        if (_type.FindField(field._name)) {
            throw std::logic_error(_type._fullName + ": the field name '" + field._name + "' is used twice");
        }
        if (inherited) {
            _type._fields.insert(_type._fields.begin() + static_cast<std::ptrdiff_t>(_type._inheritedCount),
                                 std::move(field));
            ++_type._inheritedCount;
        } else {
            _type._fields.push_back(std::move(field));
        }
    }

    TypeInfo& _type;
};

template <class T>
const TypeInfo& TypeOf() {
    static_assert(Reflectable<T>, "TypeOf<T>() takes a type with a static Reflect function");
    static const TypeInfo& type = []() -> const TypeInfo& {
        // Never freed: descriptions are read by static destructors of other types too.
        auto* built = new TypeInfo();
        built->_fullName = DottedTypeName(typeid(T));
        built->_shortName = std::string(ShortTypeName(built->_fullName));
        built->_cppType = &typeid(T);
        if constexpr (std::is_base_of_v<Component, T>) {
            built->_kind = TypeKind::Component;
            if constexpr (requires { T::ExecutionOrder; }) built->_executionOrder = T::ExecutionOrder;
            built->_castComponent = [](Component& component) -> void* { return dynamic_cast<T*>(&component); };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                built->_addTo = [](SceneObject& object) -> Component& { return object.AddComponent<T>(); };
            }
        } else if constexpr (std::is_base_of_v<SettingsAsset, T>) {
            built->_kind = TypeKind::Asset;
            built->_castAsset = [](SettingsAsset& asset) -> void* { return dynamic_cast<T*>(&asset); };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                built->_createAsset = []() -> std::shared_ptr<SettingsAsset> { return std::make_shared<T>(); };
            }
        }
        TypeBuilder<T> builder(*built);
        T::Reflect(builder);
        return *built;
    }();
    return type;
}

}  // namespace platform
