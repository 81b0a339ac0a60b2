/*
 * Simulates particles on the processor and describes each as a draw item. Play emits a burst and
 * may start a stream; Tick then ages, moves and drops particles before the stream adds new ones.
 * The stream's clock is also its on switch: Stop empties it and leaves the particles alone, while
 * deactivation clears both.
 */
#include "host/render/ParticleSystem.h"

#include "host/core/Clock.h"
#include "host/core/Random.h"
#include "host/render/model/MeshBuilder.h"
#include "host/render/model/Primitives.h"

namespace grellan {
namespace {

// Emit cuts its count to the room left under this cap; the particles cut off are dropped, not
// emitted later.
constexpr int MostParticles = 256;
// The shares of its life that a particle spends growing and shrinking.
constexpr float Growing = 0.12f;
constexpr float Shrinking = 0.45f;

struct DefaultBall {
    std::shared_ptr<grellan::Mesh> Mesh;

    DefaultBall()
    {
        MeshBuilder builder;
        builder.Add(Primitives::Lathe(Primitives::SphereProfile(0.5f, 4), 8), {});
        Mesh = builder.Build();
    }
};

float Within(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

Vec3 RandomSpin(float fastest)
{
    const Vec2 range(-fastest, fastest);
    return Vec3{Within(range), Within(range), Within(range)};
}

} // namespace

void ParticleSystem::Play()
{
    if (!IsLive())
        return;
    // Room for a steady stream, so that it never allocates while the game idles.
    _particles.reserve(std::clamp(CeilToInt(Burst + Rate * Seconds.y + 2), 0, MostParticles));
    Emit(Burst);
    if (Rate > 0)
        _streamTime = 0;
}

void ParticleSystem::Describe(const View&, std::vector<DrawItem>& items) const
{
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Seconds;
        // The smaller ratio rules, so size rises, holds at full and falls. At life 0.03 the
        // growing ratio is 0.25, whose root gives half size.
        const float size = particle.Size * std::sqrt(Clamp01(std::min(life / Growing, (1 - life) / Shrinking)));
        items.push_back({.Key = &particle,
                         .Mesh = Model ? Model : PerRun<DefaultBall>().Mesh,
                         .Transform = Compose(particle.Position, FromEuler(particle.Spin * particle.Age), Vec3(size)),
                         .Tint = particle.Color,
                         .CastsShadow = false});
    }
}

void ParticleSystem::OnActivated()
{
    Base::OnActivated();
    if (PlayOnActivate)
        Play();
}

void ParticleSystem::OnDeactivated()
{
    Base::OnDeactivated();
    Stop();
    _particles.clear();
}

void ParticleSystem::Tick()
{
    const float seconds = Clock::DeltaTime();
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // Dividing by the drag term, not subtracting it, means a long frame can slow a particle
        // but never turn it round: Drag 1 over half a second divides by 1.5.
        particle.Velocity = (particle.Velocity - Axis::Up * Gravity * seconds) / (1 + Drag * seconds);
        particle.Position += particle.Velocity * seconds;
    }
    // Expired particles go before the stream runs, which frees their room under the cap.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Seconds; });
    if (_streamTime)
        Stream(seconds);
}

void ParticleSystem::Stream(float seconds)
{
    const double before = *_streamTime;
    const bool ends = Duration > 0 && before + seconds >= Duration;
    // Ending exactly at Duration keeps a long last frame from emitting more than the stream's
    // share.
    _streamTime = ends ? Duration : before + seconds;
    // The difference of the floors carries fractions over between frames. At Rate 10 and 0.04
    // seconds a frame, the first two frames emit nothing and the third, passing 0.1, emits one.
    Emit(FloorToInt(*_streamTime * Rate) - FloorToInt(before * Rate));
    if (ends)
        Stop();
}

void ParticleSystem::Emit(int count)
{
    for (count = std::min(count, MostParticles - ParticleCount()); count > 0; --count) {
        // Roots spread the particles evenly over the disc and the cone.
        const float heading = Random::Range(0.0f, 360.0f);
        const Vec3 start = FromEuler({0, heading, 0}) * Axis::Forward * Radius * std::sqrt(Random::Value());
        const Vec3 direction = FromEuler({Spread * std::sqrt(Random::Value()), heading, 0}) * Axis::Up;
        // Position and velocity are worked out from the object's transform now, so moving the
        // object later does not drag flying particles along.
        _particles.push_back({.Position = Object().TransformPoint(start),
                              .Velocity = Object().Rotation() * direction * Within(Speed),
                              .Spin = RandomSpin(Spin),
                              .Color = Colors.empty() ? Color() : Colors[_emitted++ % Colors.size()],
                              .Size = Within(Size),
                              .Seconds = Within(Seconds)});
    }
}

} // namespace grellan
