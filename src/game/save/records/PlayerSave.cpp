/*
 * Reads and writes the level through its class description, adding a range check and leaving out
 * an idle flag.
 */
#include "game/save/records/PlayerSave.h"

namespace grellan {

void Codec<PlayerSave>::Read(PlayerSave& target, const Value& value, const Reading& reading)
{
    ClassOf<PlayerSave>().Read(&target, value, reading);
    // The fields are already filled in when this throws, so target then holds the refused values.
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
