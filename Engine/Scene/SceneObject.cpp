/*
 * Implements the tree of objects that a scene is made of: ownership of children and components,
 * limits on new objects, copying, poses and activity. Two results are cached in each object and
 * depend on its ancestors. Activity is pushed down at once by SpreadActivity, and the components
 * affected are handed to the world's lifecycle, which creates, enables and disables them.
 * Placement is only marked stale on the way down, and is worked out again by Placed when somebody
 * reads it. Code that changes a parent, a local pose or an active flag must therefore go through
 * MarkMoved or RefreshActivity.
 */
#include "Engine/Scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// Whether the world has room for `cost` more. At the first refusal since something was last freed, it logs
/// what `refused` names, so a loop that keeps asking logs once.
template <class Refused>
bool HasRoom(Occupancy* occupancy, const Budget::Cost& cost, const Refused& refused) {
    if (!occupancy) return true;
    const std::string tooMuch = occupancy->Room(cost);
    if (tooMuch.empty()) return true;
    // The text from `refused` is built only when it is logged, so a loop of refused calls does not
    // pay for paths and formatting.
    if (occupancy->FirstRefusal())
        LogError("{0} would make the world hold {1} at once: it and every other new object are refused until there "
                 "is room",
                 refused(), tooMuch);
    return false;
}

/// Counts the copies whose components are being created, on every way out.
class Nesting {
public:
    // The prefix increment gives back the variable itself, so the member refers to the caller's
    // counter and the destructor lowers that same one.
    explicit Nesting(int& depth) : depth(++depth) {}
    ~Nesting() { --depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth;
};

} // namespace

// A child starts as active as its parent, since its own flag starts on. An object made without a
// parent, as in Duplicate, starts inactive.
SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent(parent), occupancy(World::Exists() ? &World::Current().occupancy : nullptr),
      active(parent && parent->active), dying(parent && parent->dying) {
    if (occupancy) ++occupancy->objects;
}

SceneObject::~SceneObject() {
    if (!occupancy) return;
    --occupancy->objects;
    occupancy->components -= CountOf(components);
    // Something has been freed, so the next refusal is worth logging again.
    occupancy->refusing = false;
}

void SceneObject::SetActive(bool on) {
    activeSelf = on;
    RefreshActivity();
}

void SceneObject::Destroy() {
    // The flag lets repeated calls in one frame queue the object once.
    if (doomed || GetScene().HoldsTemplates()) return;
    doomed = true;
    World::Current().lifecycle.DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    if (!GetScene().HoldsTemplates()) World::Current().lifecycle.DestroyNow(*this);
}

bool SceneObject::IsDoomed() const { return doomed || dying || (parent && parent->IsDoomed()); }

Scene& SceneObject::GetScene() const { return parent ? parent->GetScene() : *scene; }

void SceneObject::SetParent(SceneObject* newParent) { MoveUnder(newParent ? *newParent : GetScene().Top()); }

void SceneObject::KeepAcrossLoads() { MoveUnder(World::Current().scenes.Persistent().Top()); }

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

std::vector<SceneObject*> SceneObject::Hierarchy(Include include) {
    std::vector<SceneObject*> found;
    ForEach([&](SceneObject& object) {
        // The hidden object above a scene's roots has no parent and is left out.
        if (object.parent && object.Counts(include)) found.push_back(&object);
    });
    return found;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    for (const auto& child : children) {
        if (path == child->name) return child.get();
        const std::size_t length = child->name.size();
        // The path is longer than the name here, because it starts with the name and is not equal
        // to it, so the index is in range. For "Arm/Hand", the child "Arm" has length 3, finds '/'
        // at 3 and searches itself for "Hand". If that fails, the loop goes on, so a later sibling
        // also named "Arm" gets its turn.
        if (!path.starts_with(child->name) || path[length] != '/') continue;
        if (SceneObject* found = child->FindChild(path.substr(length + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::NewChild(std::string childName) {
    return *children.emplace_back(new SceneObject(std::move(childName), this));
}

SceneObject* SceneObject::AddChild(std::string childName) {
    if (!HasRoom(occupancy, {.objects = 1}, [&] { return Format("Making '{0}' in '{1}'", childName, Path()); }))
        return nullptr;
    return &NewChild(std::move(childName));
}

SceneObject* SceneObject::AddCopyOf(const SceneObject& original, const std::optional<Pose>& pose) {
    World& world = World::Current();
    Budget& budget = world.copyBudgetOfFrame;
    const bool firstRefusal = !budget.IsSpent();
    // Spending the budget sends a copy that is too deep down the same path as one that is too
    // large: Take refuses it, and later copies in the frame too. Equality is enough, since the
    // depth grows by one at a time and no copy gets past the limit.
    if (world.copyDepth == kDeepestCopies)
        budget.Spend(Format("copies within copies more than {0} deep", kDeepestCopies));
    const Budget::Cost cost = original.Cost();
    // A full world refuses before the frame's budget is charged, so a full world does not spend it every frame.
    if (!budget.IsSpent() && !HasRoom(occupancy, cost, [&] { return Format("Copying '{0}'", original.Path()); }))
        return nullptr;
    if (const std::string tooMuch = budget.Take(cost); !tooMuch.empty()) {
        if (firstRefusal)
            LogError("Copying '{0}' would make {1} in one frame: it and every other copy are refused until the next",
                     original.Path(), tooMuch);
        return nullptr;
    }

    Counterparts counterparts;
    // Copying takes two passes. Duplicate makes the whole hierarchy and notes the twin of each
    // object and component; only then can Relink redirect references, because one may point at
    // something further on in the tree.
    SceneObject& copy = *children.emplace_back(original.Duplicate(counterparts));
    copy.parent = this;
    copy.ForEach([&](SceneObject& object) {
        object.dying = dying;
        for (const auto& component : object.components) component->GetType().Relink(WholeOf(*component), counterparts);
    });
    // Set once the parent is known, as a world pose needs it, and before the components are
    // created, so that they find the copy in its place.
    if (pose) copy.SetPose(*pose);
    const Nesting nesting(world.copyDepth); // Its components may copy as they are created.
    // The copy was made inactive, so this sees a change wherever an object should be active, and
    // has its components created.
    copy.RefreshActivity();
    return &copy;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (!IsFinite(position)) return;
    local.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (!IsFinite(rotation)) return;
    // Kept at unit length because SetRotation uses the conjugate as the inverse, which holds only
    // for unit quaternions.
    local.rotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 newScale) {
    if (!IsFinite(newScale)) return;
    scale = newScale;
    MarkMoved();
}

// A root takes the world position as its local one, while Placed still multiplies by the hidden
// object above it. The two agree as long as that object stays at the origin, unturned and
// unscaled.
void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? parent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

// Measures each column of the matrix along the matching axis of the rotation. Unlike a column's
// length, this keeps the sign: a scale of -2 along x makes the column -2 times the axis, and the
// result is -2.
Vec3 SceneObject::WorldScale() const {
    const Placement& placed = Placed();
    const glm::mat3 axes = glm::mat3_cast(placed.rotation);
    const Matrix& matrix = placed.matrix;
    return {Dot(axes[0], matrix[0]), Dot(axes[1], matrix[1]), Dot(axes[2], matrix[2])};
}

std::vector<Described*> SceneObject::Targets() {
    std::vector<Described*> targets{this};
    Collect(targets);
    return targets;
}

const TypeInfo& SceneObject::GetType() const { return TypeOf<SceneObject>(); }

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::name);
    type.Field("tag", &SceneObject::tag);
    type.Field("layer", &SceneObject::layer).Range(0, 31);

    type.Property("active", &SceneObject::IsActiveSelf);
    type.Property("activeInHierarchy", &SceneObject::IsActive);
    type.Property("position", &SceneObject::Position);
    type.Property("rotation", &SceneObject::Rotation);
    type.Property("scale", &SceneObject::LocalScale);
    type.Property("children", [](SceneObject& self) { return CountOf(self.children); });

    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("SetPosition", &SceneObject::SetPosition);
    type.Operation("SetRotation", &SceneObject::SetRotation);
    type.Operation("SetLocalScale", &SceneObject::SetLocalScale);
    type.Operation("SetParent", &SceneObject::SetParent);
    type.Operation("Destroy", &SceneObject::Destroy);
}

Component& SceneObject::Attach(const TypeInfo& type) {
    // The cast is unchecked, so `type` must describe a component.
    Component& component = *components.emplace_back(static_cast<Component*>(type.newComponent().release()));
    if (occupancy) ++occupancy->components;
    component.object = this;
    component.type = &type;
    return component;
}

void SceneObject::Awaken(Component& component) { World::Current().lifecycle.Reconcile(component); }

std::unique_ptr<SceneObject> SceneObject::Duplicate(Counterparts& counterparts) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name, nullptr));
    copy->tag = tag;
    copy->layer = layer;
    copy->local = local;
    copy->scale = scale;
    copy->activeSelf = activeSelf;
    counterparts[this] = copy.get();
    for (const auto& component : components) {
        Component& twin = copy->Attach(component->GetType());
        // References among the copied fields still lead into the original until AddCopyOf relinks
        // them.
        twin.GetType().Assign(WholeOf(twin), WholeOf(*component));
        counterparts[component.get()] = &twin;
    }
    for (const auto& child : children) copy->children.emplace_back(child->Duplicate(counterparts))->parent = copy.get();
    return copy;
}

Budget::Cost SceneObject::Cost() const {
    Budget::Cost cost;
    AddCost(cost);
    return cost;
}

void SceneObject::AddCost(Budget::Cost& cost) const {
    ++cost.objects;
    for (const auto& component : components) {
        ++cost.components;
        cost.listeners += component->GetType().ListenerCount(WholeOf(*component));
    }
    for (const auto& child : children) child->AddCost(cost);
}

// From the back, where a copy that moves under a parent of its own has just been added.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent->children;
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& it) { return it.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*place);
    // The base of a reverse iterator lies one element further on. With siblings A, B, C and
    // `place` at C, its base is the end, and the base of the next one is C itself.
    siblings.erase(std::next(place).base());
    return self;
}

void SceneObject::MoveUnder(SceneObject& newParent) {
    // Moving an object below itself would make a cycle of owners cut off from the scene.
    if (parent == &newParent || dying || newParent.dying || newParent.IsWithin(*this)) return;
    if (GetScene().HoldsTemplates() || newParent.GetScene().HoldsTemplates()) return;
    // Both depend on the old parent, so they are read before the move.
    const Pose pose = GetPose();
    const Vec3 size = WorldScale();
    // Detach looks in the old parent's children, so `parent` changes only afterwards.
    newParent.children.push_back(Detach());
    parent = &newParent;
    // SetPose ignores values that are not finite, and would then leave the placement under the old
    // parent in the cache.
    MarkMoved();
    SetPose(pose);
    // Corrects the local scale by wanted size over present size. An object of scale 1 moved from a
    // parent scaled by 2 to one scaled by 4 gets 1 * 2 / 4 = 0.5, and keeps its size of 2. Where
    // the present size is 0 the result is not finite, and the old scale stays.
    SetLocalScale(scale * size / WorldScale());
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Runs after the whole subtree has its new flags, so component code does not see it half
    // switched.
    World::Current().lifecycle.Reconcile(std::move(affected));
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool nowActive = activeSelf && !dying && (!parent || parent->active);
    // Objects below depend on this flag and their own, so if it has not changed, neither have
    // they.
    if (nowActive == active) return;
    active = nowActive;
    Collect(affected);
    for (const auto& child : children) child->SpreadActivity(affected);
}

const SceneObject::Placement& SceneObject::Placed() const {
    if (!placement.stale) return placement;
    // Scale applies first, then rotation; the last column then sets the translation, which neither
    // of them affects.
    Matrix matrix = glm::scale(glm::mat4_cast(local.rotation), scale);
    matrix[3] = glm::vec4(local.position, 1);
    placement.matrix = parent ? parent->LocalToWorld() * matrix : matrix;
    // Carried beside the matrix, which may hold scale and skew and so does not give the rotation
    // directly.
    placement.rotation = parent ? parent->Rotation() * local.rotation : local.rotation;
    // Counts recalculations, not moves: several moves between two reads raise it by one.
    ++placement.version;
    placement.stale = false;
    return placement;
}

// Placed brings the ancestors up to date before it clears an object's own flag, so nothing fresh
// lies below a stale object. The early return depends on that.
void SceneObject::MarkMoved() {
    if (placement.stale) return; // Everything below a stale object is stale already.
    placement.stale = true;
    for (const auto& child : children) child->MarkMoved();
}

} // namespace Engine
