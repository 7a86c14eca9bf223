#pragma once
// What a field needs while it reads its value from a content file: the file's name and the place in it (for error
// messages), the content folder (to check template names), and the references to objects, which are noted here and
// resolved once every object of the batch exists, so that a file may refer forwards as well as backwards.
//
// Loaders set a path resolver (scene roots, or a template's root); a context without one refuses references.
// Contexts made with Nested share the pending references of their parent: a template read inside a scene is
// resolved with the scene, each reference against the resolver of the file it came from.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/ContentError.h"

namespace platform {

class Folder;
class SceneObject;

class LoadContext {
public:
    // Finds the object a reference path names; null when there is none.
    using PathResolver = std::function<SceneObject*(std::string_view path)>;
    // Stores the object found into the field; false when the object lacks what the field needs (a component).
    using Assign = std::function<bool(SceneObject& target)>;

    explicit LoadContext(std::string file = {});
    LoadContext(const LoadContext&) = delete;
    LoadContext& operator=(const LoadContext&) = delete;
    LoadContext(LoadContext&&) = default;

    // A context for another file whose references resolve together with this one's.
    LoadContext Nested(std::string file) const;

    const std::string& File() const { return _file; }
    const Folder* Content() const { return _content; }
    void SetContent(const Folder* content) { _content = content; }
    void SetResolver(PathResolver resolver) { _resolver = std::move(resolver); }
    bool CanResolve() const { return static_cast<bool>(_resolver); }

    // The place being read, for messages: pushed and popped by Scope objects.
    class Scope {
    public:
        ~Scope() { _context._steps.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Renames the step (an object's path once the object exists).
        void Retitle(std::string text) { _context._steps[_index].text = std::move(text); }

    private:
        friend class LoadContext;
        Scope(LoadContext& context, int kind, std::string text);
        LoadContext& _context;
        size_t _index;
    };
    [[nodiscard]] Scope Object(std::string path);
    [[nodiscard]] Scope Component(std::string name);
    [[nodiscard]] Scope Field(std::string name);
    [[nodiscard]] Scope Index(size_t index);
    // "object 'A/B', component 'C', field 'list[2].name'".
    std::string Where() const;

    // Throws ContentError for the current file and place.
    [[noreturn]] void Fail(const std::string& detail) const;

    // Notes a reference to resolve later; an empty path needs no call. Fails at once without a resolver.
    void DeferReference(std::string path, std::string targetType, Assign assign);
    size_t PendingReferences() const { return _pending->size(); }
    // Resolves every pending reference from the `first` noted on, in the order noted; throws ContentError for the
    // first that finds nothing.
    void ResolveReferences(size_t first = 0);

private:
    struct Step {
        int kind;
        std::string text;
    };
    struct Pending {
        std::string file;
        std::string where;
        std::string path;
        std::string targetType;
        PathResolver resolver;
        Assign assign;
    };

    std::string _file;
    const Folder* _content = nullptr;
    PathResolver _resolver;
    std::vector<Step> _steps;
    std::shared_ptr<std::vector<Pending>> _pending;
};

}  // namespace platform
