/*
 * Builds type descriptions and keeps one per C++ type for the whole process. OfRecord and OfField,
 * like the header's Of, fill a temporary description and pass it to Intern, which returns the
 * shared one. FindMade reads the same tables by name, under the same lock.
 */
#include "core/reflection/ReflectedType.h"

#include <memory>
#include <unordered_map>

namespace {

// `byType` owns the descriptions and `byName` only points at them. Each is a separate heap object,
// so its address survives a rehash of either map.
struct Made {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<ReflectedType>> byType;
    std::unordered_map<std::string, const ReflectedType*> byName;
};

Made& Descriptions() {
    // Never freed: descriptions are handed out for the whole process.
    static Made* made = new Made();
    return *made;
}

}  // namespace

const ReflectedType& ReflectedType::Intern(const ReflectedType& made) {
    Made& all = Descriptions();
    std::lock_guard lock(all.mutex);
    auto& slot = all.byType[std::type_index(*made._cppType)];
    // The first description made for a C++ type stays; a later one is dropped, even if its fields
    // differ.
    if (!slot) {
        slot.reset(new ReflectedType(made));
        all.byName.try_emplace(slot->_fullName, slot.get());
    }
    return *slot;
}

const ReflectedType* ReflectedType::FindMade(const std::string& fullName) {
    Made& all = Descriptions();
    std::lock_guard lock(all.mutex);
    auto found = all.byName.find(fullName);
    return found == all.byName.end() ? nullptr : found->second;
}

const ReflectedType& ReflectedType::OfRecord(const platform::TypeInfo& type) {
    ReflectedType made;
    made._fullName = type.FullName();
    made._cppType = &type.CppType();
    made._kind = platform::FieldKind::Struct;
    made._record = &type;
    made._engineObject = type.Kind() != platform::TypeKind::Struct;
    return Intern(made);
}

std::string ReflectedType::FieldTypeName(const platform::FieldInfo& field) {
    // A struct field names its type briefly; the description goes by the full name, like every record's.
    const platform::ValueShape& shape = field.Shape();
    if (field.Kind() == platform::FieldKind::Struct && shape.record) return shape.record().FullName();
    return field.TypeName();
}

const ReflectedType& ReflectedType::OfField(const platform::FieldInfo& field) {
    const platform::ValueShape& shape = field.Shape();
    // Struct fields must go through OfRecord: a description interned first without its record
    // would stay that way, and IsRelatedTo could not see its bases.
    if (field.Kind() == platform::FieldKind::Struct && shape.record) return OfRecord(shape.record());
    ReflectedType made;
    made._fullName = FieldTypeName(field);
    made._cppType = &field.ValueType();
    made._kind = field.Kind();
    made._engineObject =
        field.Kind() == platform::FieldKind::ObjectRef || field.Kind() == platform::FieldKind::ComponentRef;
    return Intern(made);
}

// Symmetric, but siblings do not count: two types that merely share a base give false, as neither
// IsA the other.
bool ReflectedType::IsRelatedTo(const ReflectedType& other) const {
    if (*_cppType == *other._cppType) return true;
    if (!_record || !other._record) return false;
    return _record->IsA(*other._record) || other._record->IsA(*_record);
}
