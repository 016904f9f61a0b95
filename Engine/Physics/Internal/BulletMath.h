/*
 * Converts vectors and poses between the engine's types and Bullet's; no scale is carried across.
 */
#pragma once

// For the sources of Engine/Physics alone: no other header shows Bullet.

#include <LinearMath/btTransform.h>

#include "Engine/Core/Math.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet takes w last, whereas the glm constructor below takes it first.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    // The double quaternion accepts Bullet's numbers whether it is built with floats or doubles.
    return {FromBullet(transform.getOrigin()), Quat(glm::dquat(turn.w(), turn.x(), turn.y(), turn.z()))};
}

} // namespace Engine
