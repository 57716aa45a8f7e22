#pragma once
// What tests see of the inventory, the help window and the message box:
// read-only facts of what they show, the controls a player's mouse reaches, and
// the crawl's tick.
#include "TestSupport.h"
#include "present/Controls.h"
#include "present/KeyedImage.h"
#include "scene/InventoryWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MessageWindow.h"

#include <QLabel>
#include <QPlainTextEdit>

struct kel::InventoryWindow::TestView {
    explicit TestView(InventoryWindow* window)
        : w(*window)
    {
    }

    // Controls to click, hover, press or leave. Items are numbered 1 … 5.
    kel::KeyedImage* item(int k) const { return w.m_items.at(k - 1); }
    kel::KeyedImage* background() const { return w.m_background; }
    kel::KLabel* cancel() const { return w.m_cancel; }

    // What the window shows.
    bool itemShown(int k) const { return !item(k)->isHidden(); }
    QString hint() const { return w.m_hint->text(); }
    QString itemName() const { return w.m_itemName->text(); }
    bool cancelFrameShown() const { return !w.m_cancelFrame->isHidden(); }

    InventoryWindow& w;
};

struct kel::HelpWindow::TestView {
    explicit TestView(HelpWindow* window)
        : w(*window)
    {
    }

    kel::KLabel* okLabel() const { return w.m_ok; }

    // The crawl: the sheet's top in the viewport, the timer, one tick.
    int crawlTop() const { return w.m_sheet->y(); }
    bool crawling() const { return w.m_crawlTimer.isActive(); }
    int crawlInterval() const { return w.m_crawlTimer.interval(); }
    // As showCredits starts it, without the modal showing.
    void startCrawl() const { w.m_crawlTimer.start(); }
    void tick() const { w.crawlTick(); }

    // The links and the help text.
    bool linksCaptionShown() const { return !w.m_linksCaption->isHidden(); }
    bool webAddressShown() const { return !w.m_webAddress->isHidden(); }
    QPlainTextEdit* helpText() const { return w.m_helpText; }

    // The credits' lines as shown ("" for a hidden one), and what the links open.
    static QString shown(const QLabel* l) { return l->isHidden() ? QString() : l->text(); }
    QString mailLink() const { return w.m_mailLink; }
    QString webLink() const { return w.m_webLink; }
    // A credits line found by its label's object name, as shown; "<none>"
    // when the sheet has no label of that name.
    QString line(const char* objectName) const
    {
        const auto* l = w.m_sheet->findChild<QLabel*>(QLatin1String(objectName));
        return l ? shown(l) : QStringLiteral("<none>");
    }
    // The sheet's lines from the heading down, by their object names.
    QStringList credits() const
    {
        QStringList out;
        for (const char* name : {"heading", "authorCaption", "author", "mailCaption", "mail", "linksCaption",
                                 "webAddress", "tool", "version", "place", "year"})
            out << line(name);
        return out;
    }

    HelpWindow& w;
};

struct kel::MessageWindow::TestView {
    explicit TestView(kel::MessageWindow* window)
        : w(*window)
    {
    }

    kel::KLabel* okLabel() const { return w.m_ok; }

    // Line 1, 2 or 3.
    QString line(int n) const { return label(n)->text(); }
    QStringList lines() const { return {line(1), line(2), line(3)}; }
    QRect lineGeometry(int n) const { return label(n)->geometry(); }
    bool lineWraps(int n) const { return label(n)->wordWrap(); }

    kel::MessageWindow& w;

private:
    QLabel* label(int n) const { return w.m_lines.at(n - 1); }
};

// The running game's inventory, help window and message box, seen by a test.
inline InventoryWindow::TestView inventoryView() { return InventoryWindow::TestView(inventoryWindow()); }
inline HelpWindow::TestView helpView() { return HelpWindow::TestView(helpWindow()); }
inline kel::MessageWindow::TestView messageView() { return kel::MessageWindow::TestView(messageWindow()); }
