#pragma once
// What tests see of the session and the player beyond their own calls: the save
// slot's lines, the list of staged copies, the player's back end.
#include "audio/Player.h"
#include "data/ValueList.h"
#include "game/Session.h"

#include <QStringList>

struct kel::Session::TestView {
    explicit TestView(kel::Session& session)
        : s(session)
    {
    }
    // The slot's lines as last read or stored.
    kel::ValueList& saveSlot() const { return s.m_slot; }
    // Every staged copy, in staging order: the files the exit removes.
    QStringList& stagedFiles() const { return s.m_staged; }

    kel::Session& s;
};

struct kel::Player::TestView {
    explicit TestView(const kel::Player& player)
        : p(player)
    {
    }
    bool released() const { return !p.m_backend; }
    kel::AudioBackend* backend() const { return p.m_backend.get(); }

    const kel::Player& p;
};

inline kel::Session::TestView sessionView(kel::Session& session) { return kel::Session::TestView(session); }
inline kel::Player::TestView playerView(const kel::Player& player) { return kel::Player::TestView(player); }
