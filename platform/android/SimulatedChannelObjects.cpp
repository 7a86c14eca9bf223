// The simulated layer's Java objects beside its channel class: the calls are recorded here and answered by
// SimulatedJavaObjects.
#include "platform/android/SimulatedChannelLayer.h"

namespace platform {

JavaValue SimulatedChannelLayer::GetStaticField(std::string_view className, std::string_view field) {
    Record({std::string(className), std::string(field), {}, Now()});
    return _objects.GetStaticField(className, field);
}

JavaValue SimulatedChannelLayer::CallObject(const JavaValue& object, std::string_view method, const JavaArgs& args,
                                            JavaType result) {
    Record({object.IsObject() ? object.Text() : "null", std::string(method), args, Now()});
    return _objects.CallObject(object, method, args, result);
}

}  // namespace platform
