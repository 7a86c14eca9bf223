#include "platform/reflect/LoadContext.h"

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

LoadContext::Scope::Scope(LoadContext& context, int kind, std::string text) : _context(context) {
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
    std::string where;
    std::string field;
    auto flushField = [&] {
        if (field.empty()) return;
        where += (where.empty() ? "" : ", ") + fmt::format("field '{}'", field);
        field.clear();
    };
    for (const Step& step : _steps) {
        switch (step.kind) {
            case kField:
                field += (field.empty() ? "" : ".") + step.text;
                break;
            case kIndex:
                field += "[" + step.text + "]";
                break;
            default:
                flushField();
                where += (where.empty() ? "" : ", ") +
                         fmt::format("{} '{}'", step.kind == kObject ? "object" : "component", step.text);
                break;
        }
    }
    flushField();
    return where;
}

void LoadContext::Fail(const std::string& detail) const {
    throw ContentError(_file, Where(), detail);
}

void LoadContext::DeferReference(std::string path, std::string targetType, Assign assign) {
    if (!_resolver) Fail(fmt::format("the reference '{}' cannot be resolved here: references need a scene", path));
    _pending->push_back({_file, Where(), std::move(path), std::move(targetType), _resolver, std::move(assign)});
}

void LoadContext::ResolveReferences() {
    // Taken out first: an assignment never adds references, but a failure must leave the list empty.
    std::vector<Pending> pending = std::move(*_pending);
    _pending->clear();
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
