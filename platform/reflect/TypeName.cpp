/*
 * Turns compiler type names into dotted ones by scanning text: DottedTypeName demangles and passes
 * the result to DottedName, while ShortTypeName cuts the last step out of a name that is already
 * dotted.
 */
#include "platform/reflect/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string DottedName(std::string_view cppName) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    std::string dotted;
    dotted.reserve(cppName.size());
    size_t i = 0;
    if (cppName.substr(0, 2) == "::") i = 2;
    while (i < cppName.size()) {
        // The dot before the marker is already written, so skipping the marker with its own "::"
        // leaves a single dot: "a::(anonymous namespace)::B" gives "a.B".
        if (cppName.substr(i, kAnonymous.size()) == kAnonymous) {
            i += kAnonymous.size();
        } else if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            dotted += '.';
            i += 2;
        } else {
            dotted += cppName[i++];
        }
    }
    return dotted;
}

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as the deleter; on failure the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return DottedName(status == 0 && demangled ? std::string_view(demangled.get()) : std::string_view(type.name()));
}

std::string_view ShortTypeName(std::string_view dottedName) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < dottedName.size(); ++i) {
        const char c = dottedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (c == '.' && depth == 0) {
            start = i + 1;
        }
    }
    // The result is a view into the argument, which must outlive it. "A.List<B.C>" gives
    // "List<B.C>", as the inner dot is at depth 1.
    return dottedName.substr(start);
}

}  // namespace platform
