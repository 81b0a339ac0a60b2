#include "game/save/records/PlayerSave.h"

namespace grellan {

void Codec<PlayerSave>::Read(PlayerSave& target, const Value& value, const Reading& reading)
{
    // A complete record may still lack the flag, which is written only while it is set.
    if (reading.complete && value.IsMap() && !value.Find("LevelUpPending")) {
        Value full = value;
        full.Set("LevelUpPending", false);
        ClassOf<PlayerSave>().Read(&target, full, reading);
    } else {
        ClassOf<PlayerSave>().Read(&target, value, reading);
    }
    if (target.Level < 1 || target.Xp < 0)
        throw Error("there is no level {} with {} experience", target.Level, target.Xp);
}

Value Codec<PlayerSave>::Write(const PlayerSave& source, const Writing& writing)
{
    Value record = ClassOf<PlayerSave>().Write(&source, writing);
    if (!source.LevelUpPending)
        record.Remove("LevelUpPending");
    return record;
}

} // namespace grellan
