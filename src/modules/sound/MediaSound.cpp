// The sound service on Qt Multimedia, in a library of its own that the
// program loads the first time it plays a sound.

#include "common/services/Services.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaSound final : public nx::SoundService
{
public:
    MediaSound()
    {
        m_player.setAudioOutput(&m_output);
    }

    void play(const QString &path) override
    {
        m_player.setSource(QUrl::fromLocalFile(path));
        m_player.play();
    }

    void stop() override { m_player.stop(); }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT nx::SoundService *noltrix_createSound()
{
    return new MediaSound;
}
