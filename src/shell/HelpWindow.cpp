#include "shell/HelpWindow.h"

#include "audio/Player.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "present/Hover.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextOption>
#include <QUrl>

namespace {

using kel::gamefiles::kCreditsMusic;

void paintBlack(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
}

QLabel* creditLine(QWidget* sheet, const QString& text, int x, int y, int px, bool bold = false)
{
    auto* l = new QLabel(text, sheet);
    l->setFont(kel::gameFont("Times New Roman", px, bold));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->adjustSize();
    l->move(x, y);
    return l;
}

kel::KLabel* linkLine(QWidget* sheet, const QString& text, int x, int y)
{
    auto* l = new kel::KLabel(text, sheet);
    l->setFont(kel::gameFont("Times New Roman", 19, false, false, true));
    l->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    l->setCursor(Qt::PointingHandCursor);
    l->adjustSize();
    l->move(x, y);
    return l;
}

} // namespace

HelpWindow::HelpWindow(kel::Session& session, kel::Player* player, QWidget* parent)
    : Borderless(parent, Qt::Dialog, true, Closing::Passes)
    , m_session(session)
    , m_player(player)
{
    setWindowTitle(QString::fromLatin1(kel::kAppTitle));
    setModal(true);
    setFixedSize(478, 462);
    paintBlack(this);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(3, 3, 471, 455);
    paintBlack(Panel1);
    Panel1->setFocusPolicy(Qt::StrongFocus);
    auto* frame = new kel::Bevel(Panel1);
    frame->setGeometry(0, 0, 471, 455);

    Label1 = new kel::KLabel(QStringLiteral("Ok"), Panel1);
    Label1->setFont(kel::gameFont("MS Sans Serif", 24, true));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setGeometry(218, 408, 34, 29);
    kel::addHoverColours(Label1);
    connect(Label1, &kel::KLabel::clicked, this, [this] { close(); });

    Panel2 = new QWidget(Panel1);
    Panel2->setGeometry(7, 8, 457, 377);
    paintBlack(Panel2);
    Panel3 = new QWidget(Panel2);
    Panel3->setGeometry(-2, 344, 457, 1337);
    paintBlack(Panel3);

    creditLine(Panel3, QStringLiteral("\"KELVARRA\""), 87, 8, 16, true);
    creditLine(Panel3, QStringLiteral("Автор и разработчик программы:"), 115, 56, 16);
    creditLine(Panel3, QStringLiteral("Kelvarra Team"), 85, 80, 19, true);
    creditLine(Panel3, QStringLiteral("Написать мне:"), 180, 128, 16);
    Label6 = linkLine(Panel3, QStringLiteral(KEL_CONTACT_MAIL), 170, 152);
    lbLink1 = creditLine(Panel3, QStringLiteral("Скачать ещё программ:"), 151, 184, 16);
    lbLink2 = linkLine(Panel3, QStringLiteral(KEL_WEB_ADDRESS), 106, 208);
    lbLink1->hide();
    lbLink2->hide();
    creditLine(Panel3, QStringLiteral("Сделано на C++ и Qt 6"), 117, 240, 16);
    creditLine(Panel3, QStringLiteral("Версия: 1.0"), 189, 264, 16);
    creditLine(Panel3, QStringLiteral("г. Петрозаводск"), 161, 288, 16);
    creditLine(Panel3, QStringLiteral("2026 г."), 197, 312, 16);

    connect(Label6, &kel::KLabel::clicked, this, [] {
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QStringLiteral(KEL_CONTACT_MAIL)));
    });
    connect(lbLink2, &kel::KLabel::clicked, this, [] {
        QDesktopServices::openUrl(QUrl(QStringLiteral(KEL_WEB_ADDRESS)));
    });

    Memo = new QPlainTextEdit(Panel3);
    Memo->setGeometry(6, 376, 441, 905);
    Memo->setReadOnly(true);
    Memo->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setContextMenuPolicy(Qt::NoContextMenu);
    Memo->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->setFont(kel::gameFont("MS Sans Serif", 13));
    Memo->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: black; border: none; }"));
    {
        QTextOption opt = Memo->document()->defaultTextOption();
        opt.setAlignment(Qt::AlignHCenter);
        opt.setWrapMode(QTextOption::WordWrap);
        Memo->document()->setDefaultTextOption(opt);
        QFile f(QStringLiteral(":/assets/help.txt"));
        if (f.open(QIODevice::ReadOnly)) {
            QString text = QString::fromUtf8(f.readAll());
            if (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            Memo->setPlainText(text);
        }
    }

    Label11 = new QLabel(QStringLiteral("У Д А Ч И !"), Panel3);
    Label11->setFont(kel::gameFont("MS Sans Serif", 13, true));
    Label11->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    Label11->adjustSize();
    Label11->move(189, 1304);

    Timer = new kel::KTimer(this);
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, [this] { kel::guarded([&] { crawlTick(); }); });
    Panel1->setFocus();
}

void HelpWindow::crawlTick()
{
    Panel3->move(Panel3->x(), Panel3->y() - 1);
    if (Panel3->y() < -1272)
        close();
}

void HelpWindow::showCredits()
{
    Timer->start();
    exec();
}

void HelpWindow::showLinks(bool show)
{
    lbLink1->setVisible(show);
    lbLink2->setVisible(show);
}

void HelpWindow::closing()
{
    if (m_player)
        m_player->Stop();
    Timer->stop();
}

void HelpWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    kel::guarded([&] {
        if (m_session.soundOn() && kel::files::fileExists(kCreditsMusic) && m_player) {
            m_player->FileName = kCreditsMusic;
            m_player->Open();
            m_player->Play();
        }
        Panel3->move(Panel3->x(), 344);
    });
    placeOnFirstShowing(e);
    Panel1->setFocus();
}

void HelpWindow::closeEvent(QCloseEvent* e)
{
    kel::guarded([&] { closing(); });
    Borderless::closeEvent(e);
}

void HelpWindow::done(int r)
{
    kel::guarded([&] { closing(); });
    QDialog::done(r);
}
