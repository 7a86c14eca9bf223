#include "platform/reflect/LoadContext.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

namespace platform {
namespace {

enum StepKind { kObject, kComponent, kField, kIndex };

}  // namespace

LoadContext::LoadContext(std::string file)
    : _file(std::move(file)), _pending(std::make_shared<std::vector<Pending>>()) {}

LoadContext LoadContext::Nested(std::string file) const {
    LoadContext nested(std::move(file));
    nested._content = _content;
    nested._pending = _pending;
    return nested;
}

LoadContext::Scope::Scope(LoadContext& context, int kind, std::string text)
    : _context(context), _index(context._steps.size()) {
    _context._steps.push_back({kind, std::move(text)});
}

LoadContext::Scope LoadContext::Object(std::string path) {
    return Scope(*this, kObject, std::move(path));
}

LoadContext::Scope LoadContext::Component(std::string name) {
    return Scope(*this, kComponent, std::move(name));
}

LoadContext::Scope LoadContext::Field(std::string name) {
    return Scope(*this, kField, std::move(name));
}

LoadContext::Scope LoadContext::Index(size_t index) {
    return Scope(*this, kIndex, std::to_string(index));
}

std::string LoadContext::Where() const {
    // An object's path is whole, so it replaces the steps outside it; a component's type replaces its index.
    std::vector<Step> parts;
    for (const Step& step : _steps) {
        switch (step.kind) {
            case kObject:
                parts.clear();
                parts.push_back(step);
                break;
            case kComponent:
                if (!parts.empty() && parts.back().kind == kComponent) parts.pop_back();
                parts.push_back(step);
                break;
            case kField:
                if (!parts.empty() && parts.back().kind == kField) {
                    parts.back().text += "." + step.text;
                } else {
                    parts.push_back(step);
                }
                break;
            default:
                if (!parts.empty() && parts.back().kind == kField) {
                    parts.back().text += "[" + step.text + "]";
                } else {
                    parts.push_back({kField, "[" + step.text + "]"});
                }
                break;
        }
    }
    std::string where;
    for (const Step& part : parts) {
        const char* label = part.kind == kObject ? "object" : part.kind == kComponent ? "component" : "field";
        where += (where.empty() ? "" : ", ") + fmt::format("{} '{}'", label, part.text);
    }
    return where;
}

void LoadContext::Fail(const std::string& detail) const {
    throw ContentError(_file, Where(), detail);
}

void LoadContext::DeferReference(std::string path, std::string targetType, Assign assign) {
    if (!_resolver) Fail(fmt::format("the reference '{}' cannot be resolved here: references need a scene", path));
    _pending->push_back({_file, Where(), std::move(path), std::move(targetType), _resolver, std::move(assign)});
}

void LoadContext::ResolveReferences(size_t first) {
    // Taken out first: an assignment never adds references, but a failure must leave the list without them.
    first = std::min(first, _pending->size());
    std::vector<Pending> pending(std::make_move_iterator(_pending->begin() + static_cast<std::ptrdiff_t>(first)),
                                 std::make_move_iterator(_pending->end()));
    _pending->resize(first);
    for (Pending& reference : pending) {
        SceneObject* target = reference.resolver(reference.path);
        if (!target) {
            throw ContentError(reference.file, reference.where,
                               fmt::format("the reference '{}' resolves to nothing", reference.path));
        }
        if (!reference.assign(*target)) {
            throw ContentError(
                reference.file, reference.where,
                fmt::format("the object '{}' has no {} component", reference.path, reference.targetType));
        }
    }
}

}  // namespace platform
