/*
 * Holds one list per run and type T: a vector of pointers gives the visiting order, and a map
 * gives each member's index in it. Leaving only blanks an entry, and ForEach drops the blanks
 * before a walk.
 */
#pragma once

#include "host/core/Run.h"

#include <unordered_map>
#include <vector>

namespace grellan {

// The run's live components of one kind, in the order they joined. They may join and leave while it is walked.
template <class T>
class Roster {
public:
    static void Join(T& member)
    {
        auto& roster = PerRun<Roster>();
        if (roster._slots.emplace(&member, roster._members.size()).second)
            roster._members.push_back(&member);
    }

    static void Leave(T& member)
    {
        auto& roster = PerRun<Roster>();
        if (const auto slot = roster._slots.extract(&member))
            roster._members[slot.mapped()] = nullptr;
    }

    static void ForEach(const auto& visit)
    {
        auto& roster = PerRun<Roster>();
        roster.CloseGaps();
        const Walk walk(roster._walks);
        // The size is read anew at each step, so a member that joins during the walk is visited in
        // it too.
        for (std::size_t i = 0; i < roster._members.size(); ++i) {
            if (T* member = roster._members[i])
                visit(*member);
        }
    }

private:
    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }
        int& count;
    };

    void CloseGaps()
    {
        // Closing gaps moves entries down, which would make an outer walk skip members. Otherwise
        // it waits until over half are gaps: 5 entries with 2 members are packed, 4 with 2 are
        // not.
        if (_walks > 0 || _members.size() <= 2 * _slots.size())
            return;
        std::erase(_members, nullptr);
        for (std::size_t i = 0; i < _members.size(); ++i)
            _slots[_members[i]] = i;
    }

    std::vector<T*> _members;
    std::unordered_map<T*, std::size_t> _slots;
    int _walks = 0;
};

} // namespace grellan
