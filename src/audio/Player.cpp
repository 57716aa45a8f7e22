#include "audio/Player.h"

#include "platform/Errors.h"

namespace kel {

Player::Player(std::unique_ptr<AudioBackend> backend)
    : m_backend(std::move(backend))
{
}

Player::~Player() = default;

void Player::Open()
{
    if (!m_backend)
        return;
    if (m_open)
        Close();
    QString error;
    if (m_backend->open(FileName, error)) {
        m_open = true;
        return;
    }
    m_open = false;
    // Reported here; the caller goes on with its next steps.
    showErrorBox(error.isEmpty() ? QStringLiteral("Unknown error code") : error);
}

void Player::Play()
{
    if (!m_backend || !m_open)
        return;
    if (m_backend->position() == m_backend->length())
        m_backend->rewind();
    m_backend->play();
}

void Player::Stop()
{
    if (m_backend && m_open)
        m_backend->stop();
}

void Player::Pause()
{
    if (!m_backend || !m_open)
        return;
    switch (m_backend->mode()) {
    case PlayerMode::Playing:
        m_backend->pause();
        break;
    case PlayerMode::Paused:
        Resume();
        break;
    default:
        break;
    }
}

void Player::Resume()
{
    if (!m_backend || !m_open)
        return;
    if (!m_backend->resume())
        Play();
}

void Player::Close()
{
    if (!m_backend || !m_open)
        return;
    m_backend->close();
    m_open = false;
}

void Player::Release()
{
    Close();
    m_backend.reset();
}

PlayerMode Player::mode() const
{
    if (!m_backend || !m_open)
        return PlayerMode::NoTrack;
    return m_backend->mode();
}

} // namespace kel
