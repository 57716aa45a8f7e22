/*
 * Shows a fixed-size modal dialog in which a tall sheet of credits and help text slides up through
 * a clipping viewport until it runs out and the dialog closes itself. showCredits() and showHelp()
 * differ in the accessible name and in a flag that picks the screen reader's starting point; both
 * start the timer and block in exec(). Each showing puts the sheet back at its start and rebuilds
 * the reader's text from the labels as they then stand, so setCredits(), setHelpText() and
 * showLinks() belong before it. closeEvent() and done() both stop the crawl through closing().
 */
#include "shell/HelpWindow.h"

#include "game/GameLook.h"
#include "platform/App.h"
#include "present/Accessible.h"
#include "present/Controls.h"
#include "present/Hover.h"
#include "present/Keys.h"
#include "present/Memo.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextOption>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace kel {

namespace {

// Positions are in the sheet's coordinates, and the sheet owns the label. The font is set before
// adjustSize(), which measures the text with it.
QLabel* creditLine(QWidget* sheet, const char* name, const QString& text, int x, int y, int px,
                   FontStyle style = FontStyle::Regular)
{
    auto* l = new QLabel(text, sheet);
    l->setObjectName(QLatin1String(name));
    l->setFont(kel::gameFont("Times New Roman", px, style));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->adjustSize();
    l->move(x, y);
    return l;
}

// Gives only the look of a link; the constructor adds the object name and the click handler.
KLabel* linkLine(QWidget* sheet, const QString& text, int x, int y)
{
    auto* l = new KLabel(text, sheet);
    l->setFont(kel::gameFont("Times New Roman", 19, kel::FontStyle::Underline));
    l->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    l->setCursor(Qt::PointingHandCursor);
    l->adjustSize();
    l->move(x, y);
    return l;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : Borderless(parent, Qt::Dialog, Placing::Centred, Closing::Passes)
{
    setWindowTitle(applicationTitle());
    setAccessibleName(applicationTitle() + QStringLiteral(" — помощь"));
    setModal(true);
    setFixedSize(478, 462);
    kel::fillBlack(this);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setGeometry(3, 3, 471, 455);
    kel::fillBlack(m_panel);
    m_panel->setFocusPolicy(Qt::StrongFocus);
    auto* frame = new Bevel(m_panel);
    frame->setGeometry(0, 0, 471, 455);

    m_ok = new KLabel(QStringLiteral("Ok"), m_panel);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setFont(kel::gameFont("MS Sans Serif", 24, kel::FontStyle::Bold));
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setGeometry(218, 408, 34, 29);
    addHoverColours(m_ok);
    access::markButton(m_ok);
    connect(m_ok, &KLabel::clicked, this, [this] { close(); });

    m_viewport = new QWidget(m_panel);
    m_viewport->setObjectName(QStringLiteral("viewport"));
    m_viewport->setGeometry(7, 8, 457, 377);
    kel::fillBlack(m_viewport);
    m_sheet = new QWidget(m_viewport);
    m_sheet->setObjectName(QStringLiteral("sheet"));
    // The viewport is 377 high, so with the top at 344 the sheet's first 33 pixels already show
    // when the crawl starts. As the viewport's child, the sheet is clipped to it.
    m_sheet->setGeometry(-2, kSheetStart, 457, 1337);
    kel::fillBlack(m_sheet);

    m_heading = creditLine(m_sheet, "heading", QStringLiteral("\"KELVARRA\""), 87, 8, 16, FontStyle::Bold);
    m_authorCaption = creditLine(m_sheet, "authorCaption", QStringLiteral("Автор и разработчик программы:"), 115, 56, 16);
    m_author = creditLine(m_sheet, "author", QStringLiteral("Kelvarra Team"), 85, 80, 19, FontStyle::Bold);
    m_mailCaption = creditLine(m_sheet, "mailCaption", QStringLiteral("Написать мне:"), 180, 128, 16);
    m_mailLink = QStringLiteral("mailto:") + QStringLiteral(KEL_CONTACT_MAIL);
    m_webLink = QStringLiteral(KEL_WEB_ADDRESS);
    m_mail = linkLine(m_sheet, QStringLiteral(KEL_CONTACT_MAIL), 170, 152);
    m_mail->setObjectName(QStringLiteral("mail"));
    m_linksCaption = creditLine(m_sheet, "linksCaption", QStringLiteral("Скачать ещё программ:"), 151, 184, 16);
    m_webAddress = linkLine(m_sheet, QStringLiteral(KEL_WEB_ADDRESS), 106, 208);
    m_webAddress->setObjectName(QStringLiteral("webAddress"));
    // An explicitly hidden child stays hidden when its window is shown, so both lines wait for
    // showLinks().
    m_linksCaption->hide();
    m_webAddress->hide();
    // The built-in game's own; a game with its own credits gives these three.
    m_tool = creditLine(m_sheet, "tool", QStringLiteral("Сделано на C++ и Qt 6"), 117, 240, 16);
    creditLine(m_sheet, "version", QStringLiteral("Версия: 1.0"), 189, 264, 16);
    m_place = creditLine(m_sheet, "place", QStringLiteral("г. Петрозаводск"), 161, 288, 16);
    m_year = creditLine(m_sheet, "year", QStringLiteral("2026 г."), 197, 312, 16);

    access::markButton(m_mail);
    access::markButton(m_webAddress);
    // The link is read at the click, not captured here, so a later setCredits() needs no
    // reconnecting.
    connect(m_mail, &KLabel::clicked, this, [this] { QDesktopServices::openUrl(QUrl(m_mailLink)); });
    connect(m_webAddress, &KLabel::clicked, this, [this] { QDesktopServices::openUrl(QUrl(m_webLink)); });

    m_helpText = makeCentredMemo(m_sheet, "helpText", QRect(6, 376, 441, 905));
    m_helpText->setAccessibleName(QStringLiteral("Помощь"));
    {
        QFile f(QStringLiteral(":/assets/help.txt"));
        if (f.open(QIODevice::ReadOnly)) {
            QString text = QString::fromUtf8(f.readAll());
            // One final newline is dropped, so that the memo does not end in an empty line.
            if (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            m_helpText->setPlainText(text);
        }
    }

    m_goodLuck = new QLabel(QStringLiteral("У Д А Ч И !"), m_sheet);
    m_goodLuck->setObjectName(QStringLiteral("goodLuck"));
    m_goodLuck->setFont(kel::gameFont("MS Sans Serif", 13, kel::FontStyle::Bold));
    m_goodLuck->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    m_goodLuck->adjustSize();
    m_goodLuck->move(189, 1304);

    // A reader reads the sheet as one text (makeReading), and "Ok" is Escape.
    access::makeReadable(m_helpText);
    setAccessibleDescription(QStringLiteral("Ok — Escape"));

    m_crawlTimer.setInterval(100);
    connect(&m_crawlTimer, &QTimer::timeout, this, [this] { crawlTick(); });
    m_panel->setFocus();
}

// From 344 the sheet needs 1617 ticks, about 162 seconds, to reach -1273, the first position that
// closes the window. The closing line, at 1304 on the sheet, then stands at 31 in the viewport,
// still in sight.
void HelpWindow::crawlTick()
{
    m_sheet->move(m_sheet->x(), m_sheet->y() - 1);
    if (m_sheet->y() < -1272)
        close();
}

void HelpWindow::showCredits()
{
    // Set before exec(), because makeReading() reads the flag while the window is being shown.
    m_openedForHelp = false;
    setAccessibleName(applicationTitle() + QStringLiteral(" — титры"));
    m_crawlTimer.start();
    exec();
}

void HelpWindow::showHelp()
{
    m_openedForHelp = true;
    setAccessibleName(applicationTitle() + QStringLiteral(" — помощь"));
    m_crawlTimer.start();
    exec();
}

void HelpWindow::makeReading()
{
    // The sheet's shown lines from its top, the help text, the closing line;
    // the lines are not read apart (the links stay buttons).
    for (QLabel* line : m_sheet->findChildren<QLabel*>())
        if (!line->property("kelAccessibleButton").toBool())
            access::leaveOut(line);
    std::vector<QWidget*> lines;
    // isHidden() tells whether the line itself was hidden, whatever the state of its parents.
    // Empty credits and links not asked for are thus left out of the reading.
    for (QWidget* w : m_sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && (qobject_cast<QLabel*>(w) || w == m_helpText))
            lines.push_back(w);
    std::stable_sort(lines.begin(), lines.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QString text;
    int helpAt = 0;
    for (QWidget* w : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        if (w == m_helpText) {
            // Taken after the newline is added, so this is the exact offset of the help's first
            // character in the joined text.
            helpAt = int(text.size());
            text += m_helpText->toPlainText();
        } else if (w == m_goodLuck) {
            // The label spaces its letters apart for the eye; the reader gets the whole word.
            text += QStringLiteral("УДАЧИ!");
        } else {
            text += static_cast<QLabel*>(w)->text();
        }
    }
    access::setReadingText(m_helpText, text);
    // From the menu the reading starts where the help says how to play, else
    // at the help's start; the credits from the top.
    int at = 0;
    if (m_openedForHelp) {
        const int howTo = m_helpText->toPlainText().indexOf(QStringLiteral("КАК ИГРАТЬ"));
        // indexOf() gives -1 when the heading is absent, and qMax turns that into 0. With helpAt
        // 120, a heading at 40 gives 160, and a missing one gives 120.
        at = helpAt + qMax(0, howTo);
    }
    access::setReadingAt(m_helpText, at);
}

void HelpWindow::showLinks(bool show)
{
    // The wish is kept apart from what is shown, so setCredits() can apply it again once the web
    // link has changed.
    m_linksAsked = show;
    const bool shown = show && !m_webLink.isEmpty();
    m_linksCaption->setVisible(shown);
    m_webAddress->setVisible(shown);
}

void HelpWindow::setHelpText(const QString& text) { m_helpText->setPlainText(text); }

namespace {
// A credits line with new text, centred on the sheet; hidden when empty.
void setCreditLine(QLabel* line, const QString& text)
{
    line->setText(text);
    line->adjustSize();
    line->move((line->parentWidget()->width() - line->width()) / 2, line->y());
    line->setVisible(!text.isEmpty());
}
} // namespace

void HelpWindow::setCredits(const GameLook& look)
{
    // The quotes are added only around a real title; otherwise an empty one would show as a bare
    // pair of quotes instead of hiding the line.
    setCreditLine(m_heading, look.title.isEmpty() ? QString() : QLatin1Char('"') + look.title.toUpper() + QLatin1Char('"'));
    setCreditLine(m_author, look.author);
    m_authorCaption->setVisible(!look.author.isEmpty());
    m_mailLink = look.mailLink;
    QString address = look.mailLink;
    // Cuts the first seven characters without looking at them, so a mail link that is not empty
    // must begin with "mailto:". On an empty string this does nothing.
    address.remove(0, int(qstrlen("mailto:")));
    setCreditLine(m_mail, look.mailLink.isEmpty() ? QString() : address);
    m_mailCaption->setVisible(!look.mailLink.isEmpty());
    m_webLink = look.webLink;
    setCreditLine(m_webAddress, look.webLink);
    // Must follow the two lines above: setCreditLine() shows any address that is not empty, and
    // this hides it again unless links were asked for. It also brings the caption into step.
    showLinks(m_linksAsked);
    setCreditLine(m_tool, look.tool);
    setCreditLine(m_place, look.place);
    setCreditLine(m_year, look.year);
}

// Both closeEvent() and done() come here, so one closing may run this twice; receivers of
// crawlStopped should bear a repeat. Stopping a stopped timer does nothing.
void HelpWindow::closing()
{
    emit crawlStopped();
    m_crawlTimer.stop();
}

void HelpWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not restart the crawl or its music.
    if (e->spontaneous())
        return;
    emit crawlStarted();
    m_sheet->move(m_sheet->x(), kSheetStart);
    placeOnFirstShowing(e);
    // Done before the focus is given, so that the text and its position are ready when the focus
    // reaches the memo.
    makeReading();
    askForFocus(e);
    // With keys or a reader in use the focus rests on the text, so a reader reads it.
    if (access::inUse())
        m_helpText->setFocus(Qt::OtherFocusReason);
    else
        m_panel->setFocus();
}

void HelpWindow::closeEvent(QCloseEvent* e)
{
    closing();
    Borderless::closeEvent(e);
}

// QDialog's accept() and reject() end here without needing a close event, so the crawl has to be
// stopped here too.
void HelpWindow::done(int r)
{
    closing();
    QDialog::done(r);
}

void HelpWindow::keyPressEvent(QKeyEvent* e)
{
    // Every key is taken and QDialog's own handling is not called, so Enter has no default effect
    // here. Escape counts only without modifiers and goes through the "Ok" label.
    e->accept();
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        KeyMode::instance().keyUsed();
        m_ok->press();
    }
}

} // namespace kel
