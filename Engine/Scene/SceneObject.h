#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Budget.h"
#include "Engine/Types/Type.h"

namespace Engine {

class Component;
class Occupancy;
class Scene;

/// Whether a lookup skips inactive objects. Switched-off components are always found.
enum class Include { ActiveOnly, Inactive };

/// A named place in a scene, with a pose, children and components. Its parent owns it.
class SceneObject final : public Described {
public:
    std::string name;
    std::string tag;
    int layer = 0; ///< 0 to 31.

    ~SceneObject() override;

    // Activity

    bool IsActiveSelf() const { return activeSelf; }

    /// It and all its ancestors are active.
    bool IsActive() const { return active; }

    /// Components are created, enabled and disabled before this returns.
    void SetActive(bool on);

    /// Takes effect at the end of the frame. Templates cannot be destroyed.
    void Destroy();

    /// Takes effect now; the memory stays valid until the end of the frame.
    void DestroyNow();

    /// It or an ancestor is waiting to be destroyed, or is being.
    bool IsDoomed() const;

    // Hierarchy

    Scene& GetScene() const;

    /// Null for a root object.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }

    /// Keeps the world pose. Null makes it a root of its scene; a descendant is refused.
    void SetParent(SceneObject* newParent);

    /// Becomes a root of the scene that no load replaces.
    void KeepAcrossLoads();

    /// A copy, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;

    /// This and everything below it, parents before children.
    std::vector<SceneObject*> Hierarchy(Include include = Include::ActiveOnly);

    /// By a name, or by names joined with "/", active or not.
    SceneObject* FindChild(std::string_view path) const;

    /// Also true of itself.
    bool IsWithin(const SceneObject& ancestor) const;

    /// For what the engine makes itself, and for loads, which have budgets of their own.
    SceneObject& NewChild(std::string childName);

    /// What a copy of it takes from a budget: its objects, components and listeners, and those below it.
    Budget::Cost Cost() const;

    /// A new child for a component to fill, or null, with an error at the first refusal, once the world holds
    /// as many objects as it may (see `Occupancy`).
    [[nodiscard]] SceneObject* AddChild(std::string childName);

    /// Copies made while copying (a pool in a copy fills as it is created) nest at most this deep.
    static constexpr int kDeepestCopies = 50;

    /// Adds a copy of `original` at the original's local pose, or at the given world pose. References
    /// into the original's hierarchy point into the copy, whose components are created before this returns.
    ///
    /// The copies of one frame share a budget, with those that they make as they are created. Null, with an
    /// error logged at the first refusal, once a copy would go past it or nest too deep: every later copy in
    /// the frame is then refused too, so a loop of copies stops at once. Null too, with one error, while the
    /// copy would make the world hold more than it may (see `Occupancy`).
    [[nodiscard]] SceneObject* AddCopyOf(const SceneObject& original, const std::optional<Pose>& pose = {});

    // Pose. A value that is not finite is ignored.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 newScale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Pose GetPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);

    /// Along its own axes; an approximation when a scaled parent skews it.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Matrix& LocalToWorld() const { return Placed().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * glm::vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const { return glm::inverse(LocalToWorld()) * glm::vec4(worldPoint, 1); }

    /// Differs from its last value whenever the object may have moved in the world.
    std::uint32_t PoseVersion() const { return Placed().version; }

    // Components. Lookups give null or nothing when there is none.

    /// On an active object, `OnCreate` and `OnEnable` run before this returns, and after `configure`.
    template <std::derived_from<Component> T, std::invocable<T&> Configure>
    T& AddComponent(Configure configure) {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        configure(component);
        Awaken(component);
        return component;
    }

    template <std::derived_from<Component> T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or below it.
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        if (!Counts(include)) return nullptr;
        T* found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->template GetComponentInChildren<T>(include);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        CollectBelow(found, include);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent(Include include = Include::ActiveOnly) const {
        T* found = Counts(include) ? GetComponent<T>() : nullptr;
        return found || !parent ? found : parent->GetComponentInParent<T>(include);
    }

    /// This object followed by its components: what a path in a file can mean.
    std::vector<Described*> Targets();

    const TypeInfo& GetType() const override;
    std::string Path() const override;
    const std::string& ToText() const { return name; }

    static void Describe(Type<SceneObject>& type);

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneBuilder;

    struct Placement {
        Matrix matrix{1};
        Quat rotation{};
        std::uint32_t version = 0;
        bool stale = true;
    };

    SceneObject(std::string name, SceneObject* parent);

    bool Counts(Include include) const { return include == Include::Inactive ? !dying : active; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Include include) const {
        if (!Counts(include)) return;
        Collect(found);
        for (const auto& child : children) child->CollectBelow(found, include);
    }

    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (const auto& child : children) child->ForEach(visit);
    }

    /// Adds a component without creating it.
    Component& Attach(const TypeInfo& type);
    static void Awaken(Component& component);

    std::unique_ptr<SceneObject> Duplicate(Counterparts& counterparts) const;
    void AddCost(Budget::Cost& cost) const;
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& newParent);

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    const Placement& Placed() const;
    void MarkMoved();

    // A scene's roots are the children of one hidden object, which alone has a `scene` and no `parent`.
    SceneObject* parent;
    Occupancy* occupancy; ///< The world's, which counts this and its components; null outside a world.
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Pose local;
    Vec3 scale{1, 1, 1};
    mutable Placement placement;

    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool dying = false;
};

} // namespace Engine
