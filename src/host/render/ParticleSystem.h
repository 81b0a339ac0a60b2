#pragma once

#include "host/render/Drawable.h"

namespace grellan {

// Throws small models up from its object: they pop in, fly, tumble and shrink away. Each pair is a range to draw from.
class ParticleSystem : public Drawable {
    CLASS(ParticleSystem, Drawable);

public:
    std::shared_ptr<Mesh> Model; // a white ball one unit across when left out
    std::vector<Color> Colors;   // taken in turn
    bool PlayOnActivate = false;
    int Burst = 12;     // at once
    float Rate = 0;     // each second
    float Duration = 0; // of the stream; 0 is for ever
    float Radius = 0;   // of the disc they start from
    float Spread = 40;  // degrees around the object's up axis
    Vec2 Seconds{0.6f, 1};
    Vec2 Speed{2, 3};
    Vec2 Size{0.1f, 0.2f};
    float Gravity = 4;
    float Drag = 1;
    float Spin = 0; // degrees a second, at most
    FIELDS(Model, Colors, PlayOnActivate, Burst, Rate, Duration, Radius, Spread, Seconds, Speed, Size, Gravity, Drag,
           Spin);

    void Play();
    // What is in the air flies on.
    void Stop() { _streamTime.reset(); }
    ACTIONS(Play, Stop);

    bool IsPlaying() const { return _streamTime || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Describe(const View& view, std::vector<DrawItem>& items) const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Particle {
        Vec3 Position, Velocity, Spin;
        grellan::Color Color;
        float Size, Seconds;
        float Age = 0;
    };

    void Tick() override;
    void Stream(float seconds);
    void Emit(int count);

    std::vector<Particle> _particles;
    std::optional<double> _streamTime;
    std::size_t _emitted = 0;
};

} // namespace grellan
