#pragma once

#include "host/render/model/Shape.h"

// The shapes that models are made of. Spheres and tori are centred on the origin; the others stand on it.
namespace grellan::Primitives {

// A point of the outline that a lathe turns: x is the radius and y the height.
struct ProfilePoint {
    Vec2 Position;
    Vec2 Normal;
};
using Profile = std::vector<ProfilePoint>;

// Profiles, from the bottom up. `steps` is the number of segments in a rounded edge or along the whole curve.
Profile SphereProfile(float radius, int steps);
Profile DomeProfile(float radius, int steps);
Profile TorusProfile(float radius, float thickness, int steps);
Profile CylinderProfile(float bottomRadius, float topRadius, float height, float rounding, int steps);
// Shaded smoothly through gentle bends and crisply at sharp ones.
Profile FreeProfile(std::vector<Vec2> points);

// Turns a profile about the y axis, clockwise from +z; the angles are in degrees.
Shape Lathe(const Profile& profile, int sides, float from = 0, float arc = 360);
Shape Box(Vec3 size, float rounding, int steps);
// An outline in x and y, convex or not, given a depth around z = 0.
Shape Prism(std::vector<Vec2> outline, float depth, float rounding);
// A rectangle on the ground, facing up.
Shape Quad(Vec2 size);

// Rounds an outline by cutting each of its corners.
std::vector<Vec2> Smooth(std::span<const Vec2> points, bool closed);

} // namespace grellan::Primitives
