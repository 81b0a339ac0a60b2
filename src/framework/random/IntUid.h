#pragma once

namespace grellan {

// Random ids, none of which is handed out again until it has been returned.
class IntUid {
public:
    static int Get();
    static void Return(int uid);
};

} // namespace grellan
