/*
 * Forwards playback requests to the back end it owns, dropping them when that is gone or no track
 * is open. A successful open sets m_open, and close clears it.
 */
#include "audio/Player.h"

#include "platform/Errors.h"

namespace kel {

Player::Player(std::unique_ptr<AudioBackend> backend)
    : m_backend(std::move(backend))
{
}

Player::~Player() = default;

void Player::open(const std::string& path)
{
    m_fileName = path;
    if (!m_backend)
        return;
    if (m_open)
        close();
    QString error;
    if (m_backend->open(m_fileName, error)) {
        m_open = true;
        return;
    }
    m_open = false;
    // Reported here; the caller goes on with its next steps.
    showErrorBox(error.isEmpty() ? QStringLiteral("Unknown error code") : error);
}

void Player::play()
{
    if (!m_backend || !m_open)
        return;
    // Only a finished track restarts: the SDL back end caps a running 3000 ms track at 2999, so
    // the two match only after its end.
    if (m_backend->position() == m_backend->length())
        m_backend->rewind();
    m_backend->play();
}

void Player::stop()
{
    if (m_backend && m_open)
        m_backend->stop();
}

void Player::pause()
{
    if (!m_backend || !m_open)
        return;
    switch (m_backend->mode()) {
    case PlayerMode::Playing:
        m_backend->pause();
        break;
    case PlayerMode::Paused:
        resume();
        break;
    default:
        break;
    }
}

void Player::resume()
{
    if (!m_backend || !m_open)
        return;
    // A refused resume falls back to play, which also rewinds a finished track.
    if (!m_backend->resume())
        play();
}

void Player::close()
{
    if (!m_backend || !m_open)
        return;
    m_backend->close();
    m_open = false;
}

void Player::release()
{
    // Closing needs the back end, so it comes before the reset.
    close();
    m_backend.reset();
}

PlayerMode Player::mode() const
{
    if (!m_backend || !m_open)
        return PlayerMode::NoTrack;
    // Can still be NoTrack here, when a queued MIDI load failed after open succeeded.
    return m_backend->mode();
}

} // namespace kel
