#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Content.h"

namespace Engine {

/// Makes the objects of one scene or template file. The whole hierarchy is made first and the fields
/// are read afterwards, so a reference may point at anything in the file.
///
/// An object placed `from` a template amends the copy: a component of a type that the copy has sets
/// fields of that component and adds to its listeners, a child of a name that it has amends that
/// child, and the rest is added.
class SceneBuilder {
public:
    /// Takes from the budget of the load under way, which the builders of the files that it leads to share.
    /// Once the budget is spent, a builder refuses: it names the first place that went past, or at which it
    /// began, and makes nothing more.
    SceneBuilder(Content& content, Problems& problems);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    void BuildScene(Scene& scene);
    void BuildTemplate(Scene& holder);

private:
    /// A file being read, and the object at which its paths start.
    struct Source {
        std::string file;
        SceneObject* root = nullptr;
        std::string rootName;
    };

    struct Unread {
        Component* component;
        const Json* json;
        Source source;
        std::string place;
        std::vector<std::string> placedFrom; ///< The templates placed with `from` that led to it.
    };

    /// A placed copy amends an object that is charged already; a template's own root is new.
    void ReadTemplate(SceneObject& object, const std::string& path, bool isNew);
    void ReadObject(SceneObject& object, const Json& json, const Source& source, const std::string& place);
    void ReadFrom(SceneObject& object, const Json& from, Reader& reader);
    void ReadComponents(SceneObject& object, const Json& list, const Source& source, const std::string& place);
    static void AddRequired(SceneObject& object);
    void ReadChildren(SceneObject& parent, const Json& list, const Source& source, const std::string& place);
    void ReadFields(Scene& scene);
    /// Refuses copies that lead back to what copies them, and copies within copies nested deeper than play
    /// makes them. Gives how deep copies nest within a copy of the first root.
    int CheckCopies(Scene& scene);

    /// Takes `cost` from the budget, or says why not at the reader's place, once.
    bool Afford(const Budget::Cost& cost, Reader& reader);

    Content& content;
    Problems& problems;
    std::vector<Unread> unread;
    std::vector<const Json*> openTemplates;
    std::vector<std::string> placing; ///< The paths of the templates being placed with `from`.
    Budget& budget;                   ///< Of the whole load.
    bool refused = false;
    int depth = 0;
};

} // namespace Engine
