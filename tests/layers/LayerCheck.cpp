/*
 * Finds includes that break the layering of the source tree, taking the allowed directions from
 * the skydash_library calls in CMake text. ParseLibraries supplies the libraries and ReadTree the
 * sources; CheckLayers turns the libraries into a table of allowed folders and holds every quoted
 * include against it. An include into a folder that isn't allowed is a fault at once, while
 * includes between subfolders of one folder are collected first and searched for circles after the
 * last file, since any later file may close one. The result is a sorted list of messages, empty
 * when the tree keeps its layers.
 */
#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace layers {

namespace {

// The cast is needed because std::isalnum is undefined for negative values, which a plain char can
// hold for bytes outside ASCII.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text without its comments ('#' to the end of the line), so a commented-out call declares nothing.
std::string WithoutComments(std::string_view text) {
    std::string out;
    bool inComment = false;
    for (char c : text) {
        if (c == '#') inComment = true;
        // Cleared before the append below, so the line break itself is kept and the words of two
        // lines don't run together.
        if (c == '\n') inComment = false;
        if (!inComment) out += c;
    }
    return out;
}

// Splits at any whitespace, line breaks included, so a declaration may be spread over several
// lines.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The quoted include of one line, or nothing for any other line (angle includes are outside the tree).
std::optional<std::string> QuotedInclude(std::string_view line) {
    // Works on the function's own view and shortens it from the front. Called before and after the
    // '#' and after the keyword, it lets a line such as `  #  include "a/X.h"` through.
    auto skipBlanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipBlanks();
    if (line.empty() || line.front() != '#') return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    constexpr std::string_view kInclude = "include";
    if (!line.starts_with(kInclude)) return std::nullopt;
    line.remove_prefix(kInclude.size());
    skipBlanks();
    // Also turns away longer directives that begin with the same letters: #include_next leaves
    // "_next" here, which is no quote.
    if (line.empty() || line.front() != '"') return std::nullopt;
    line.remove_prefix(1);
    const auto end = line.find('"');
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(0, end));
}

// Where an include stands and what it names: the file's path from the root, the line counted from
// 1, and the text between the quotes.
struct Include {
    std::string file;
    int line = 0;
    std::string target;
};

// A fault at an include line; faults sort by file, then line.
struct Fault {
    Include at;
    std::string what;

    std::string Text() const {
        return at.file + ":" + std::to_string(at.line) + ": includes \"" + at.target + "\": " + what;
    }
    bool operator<(const Fault& other) const {
        return std::tie(at.file, at.line, what) < std::tie(other.at.file, other.at.line, other.what);
    }
};

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

// Maps each known folder to the set of folders it may include, itself among them. The table is
// complete after construction and isn't changed later.
class Layers {
public:
    explicit Layers(const std::vector<Library>& libraries) {
        std::map<std::string, const Library*> byName;
        // These pointers lead into the caller's list and are used only during construction. When a
        // name is declared twice, the later library is the one found.
        for (const auto& library : libraries) byName[library.name] = &library;
        std::set<std::string> everyLibrary;
        for (const auto& library : libraries) {
            everyLibrary.insert(library.folder);
            std::set<std::string>& allowed = _allowed[library.folder];
            Close(library, byName, allowed);
        }
        // Each top folder sees every library and the top folders before it.
        std::set<std::string> below = everyLibrary;
        // The order of TopFolders decides the result. Each folder joins the set before the set is
        // copied: app may include the libraries and app, tests also app and tests, bench all
        // three.
        for (const auto& top : TopFolders()) {
            below.insert(top);
            _allowed[top] = below;
        }
    }

    // The longest known folder that holds the path, or "" when none does.
    std::string FolderOf(std::string_view path) const {
        std::string best;
        for (const auto& [folder, allowed] : _allowed) {
            // The slash check keeps "core" from claiming "corelib/X.h", and the size check before
            // it keeps that index in range. If both "core" and "core/engine" are known,
            // "core/engine/X.h" belongs to the longer one.
            if (folder.size() > best.size() && path.size() > folder.size() && path.starts_with(folder) &&
                path[folder.size()] == '/')
                best = folder;
        }
        return best;
    }

    // `from` must be a known folder, since at() throws for any other; CheckLayers passes what
    // FolderOf returned and has skipped the empty answer.
    bool Allows(const std::string& from, const std::string& to) const { return _allowed.at(from).contains(to); }

    std::string AllowedText(const std::string& from) const {
        return Joined({_allowed.at(from).begin(), _allowed.at(from).end()}, ", ");
    }

private:
    static void Close(const Library& library, const std::map<std::string, const Library*>& byName,
                      std::set<std::string>& allowed) {
        // The set doubles as the mark for folders already visited, so libraries that depend on
        // each other in a circle don't recurse forever.
        if (!allowed.insert(library.folder).second) return;
        for (const auto& dep : library.deps) {
            if (auto found = byName.find(dep); found != byName.end()) Close(*found->second, byName, allowed);
        }
    }

    std::map<std::string, std::set<std::string>> _allowed;  // folder -> the folders it may include
};

// The subfolder of a folder that holds the path ("core/engine/X.h" in "core" is "engine"), or "" for a file that
// sits directly in the folder.
std::string SubfolderOf(const std::string& folder, const std::string& path) {
    // The path must lie below the folder; the 1 skips the slash between them.
    const std::string rest = path.substr(folder.size() + 1);
    const auto slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

// The subfolders of one folder and the includes between them.
class SubfolderGraph {
public:
    void Add(const std::string& from, const std::string& to, Include include) {
        // One edge keeps every include behind it, so that Report can name each offending line and
        // not just the pair of subfolders.
        _edges[from][to].push_back(std::move(include));
    }

    // The faults of every include whose target leads back to where it came from.
    void Report(const std::string& folder, std::vector<Fault>& faults) const {
        for (const auto& [from, targets] : _edges) {
            for (const auto& [to, includes] : targets) {
                // An edge is part of a circle exactly when its target can reach its source again.
                // With a -> b and b -> a in core, the edge a -> b finds the way back {b, a} and
                // prints "core/a -> core/b -> core/a"; the edge b -> a is reported in its own
                // right.
                const auto back = PathBetween(to, from);
                if (back.empty()) continue;
                std::vector<std::string> circle{from};
                for (const auto& step : back) circle.push_back(step);
                for (auto& step : circle) step = folder + "/" + step;
                for (const auto& include : includes)
                    faults.push_back(
                        {include, "a cycle between the subfolders of " + folder + ": " + Joined(circle, " -> ")});
            }
        }
    }

private:
    // The subfolders from `from` to `to` along includes (both ends listed), empty when `to` is out of reach.
    std::vector<std::string> PathBetween(const std::string& from, const std::string& to) const {
        // A breadth-first search, so the path found is one of the shortest. cameFrom records both
        // what was reached and from where; the start's empty entry ends the walk back, which is
        // why subfolder names must not be empty.
        std::map<std::string, std::string> cameFrom{{from, ""}};
        std::vector<std::string> frontier{from};
        while (!frontier.empty()) {
            std::vector<std::string> next;
            for (const auto& node : frontier) {
                if (node == to) {
                    std::vector<std::string> path;
                    for (std::string at = to; !at.empty(); at = cameFrom.at(at)) path.push_back(at);
                    std::reverse(path.begin(), path.end());
                    return path;
                }
                auto edges = _edges.find(node);
                if (edges == _edges.end()) continue;
                for (const auto& [target, includes] : edges->second) {
                    // emplace refuses a subfolder that was reached before, so each enters the
                    // frontier once and the search ends even inside a circle.
                    if (cameFrom.emplace(target, node).second) next.push_back(target);
                }
            }
            frontier = std::move(next);
        }
        return {};
    }

    std::map<std::string, std::map<std::string, std::vector<Include>>> _edges;
};

}  // namespace

std::vector<Library> ParseLibraries(std::string_view cmakeText) {
    const std::string text = WithoutComments(cmakeText);
    constexpr std::string_view kCall = "skydash_library(";
    std::vector<Library> libraries;
    for (auto at = text.find(kCall); at != std::string::npos; at = text.find(kCall, at + 1)) {
        // A name character just before the match means the tail of a longer name, such as
        // my_skydash_library(, which is a different call.
        if (at > 0 && IsNameChar(text[at - 1])) continue;
        const auto open = at + kCall.size();
        const auto close = text.find(')', open);
        if (close == std::string::npos) throw std::runtime_error("skydash_library( without its closing parenthesis");
        const auto words = Words(std::string_view(text).substr(open, close - open));
        if (words.size() < 2) throw std::runtime_error("skydash_library( without a name and a folder");
        Library library{words[0], words[1], {}};
        // Everything after DEPS up to the parenthesis counts as a dependency. "skydash_library(net
        // core/net DEPS base log)" gives name net, folder core/net and the dependencies base and
        // log; without DEPS the list stays empty.
        const auto deps = std::find(words.begin(), words.end(), "DEPS");
        if (deps != words.end()) library.deps.assign(deps + 1, words.end());
        libraries.push_back(std::move(library));
    }
    // What is not a declared library (an imported target, a variable of them) says nothing about the layers.
    std::set<std::string> names;
    // The names are gathered only after all calls are parsed, because a library may depend on one
    // declared further down.
    for (const auto& library : libraries) names.insert(library.name);
    for (auto& library : libraries)
        std::erase_if(library.deps, [&](const std::string& dep) { return !names.contains(dep); });
    return libraries;
}

std::vector<SourceFile> ReadTree(const std::filesystem::path& root, const std::vector<std::string>& folders) {
    static const std::set<std::string> kExtensions{".h", ".hpp", ".cpp", ".cc", ".inl"};
    std::vector<SourceFile> files;
    for (const auto& folder : folders) {
        const auto base = root / folder;
        // A folder that doesn't exist adds no files and is not an error.
        if (!std::filesystem::is_directory(base)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            if (!entry.is_regular_file() || !kExtensions.contains(entry.path().extension().string())) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The path is made relative to the root and written with forward slashes on every
            // platform, the form FolderOf and SubfolderOf compare against.
            files.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
        }
    }
    // Directory iteration has no guaranteed order; sorting gives the same list on every run.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::vector<std::string> TopFolders() {
    // The order carries meaning: a folder may include those listed before it, never those after
    // it.
    return {"app", "tests", "bench"};
}

std::vector<std::string> CheckLayers(const std::vector<Library>& libraries, const std::vector<SourceFile>& files) {
    const Layers layers(libraries);
    std::map<std::string, SubfolderGraph> graphs;
    std::vector<Fault> faults;
    for (const auto& file : files) {
        const std::string from = layers.FolderOf(file.path);
        // A file in no known folder has no layer, so its includes are not checked.
        if (from.empty()) continue;
        std::istringstream lines(file.text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            auto target = QuotedInclude(line);
            if (!target) continue;
            const std::string to = layers.FolderOf(*target);
            // A name outside the tree's folders is a library's own header (httplib.h); the compiler finds those.
            if (to.empty()) continue;
            Include include{file.path, number, *target};
            if (!layers.Allows(from, to)) {
                faults.push_back({include, "goes up from " + from + " to " + to + " (" + from + " may include " +
                                               layers.AllowedText(from) + ")"});
                continue;
            }
            // An allowed include into another folder can't close a circle among this folder's own
            // subfolders, so it needs no edge.
            if (to != from) continue;
            const std::string fromSub = SubfolderOf(from, file.path);
            const std::string toSub = SubfolderOf(from, *target);
            // Files that sit directly in the folder belong to no subfolder and stay out of the
            // graph, as do includes within one subfolder. This also keeps empty names and
            // self-edges away from the search.
            if (!fromSub.empty() && !toSub.empty() && fromSub != toSub)
                graphs[from].Add(fromSub, toSub, std::move(include));
        }
    }
    for (const auto& [folder, graph] : graphs) graph.Report(folder, faults);
    std::sort(faults.begin(), faults.end());
    std::vector<std::string> problems;
    for (const auto& fault : faults) problems.push_back(fault.Text());
    return problems;
}

}  // namespace layers
