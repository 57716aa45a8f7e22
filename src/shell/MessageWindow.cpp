#include "shell/MessageWindow.h"

#include "platform/App.h"
#include "platform/Errors.h"
#include "present/Hover.h"


namespace {

QLabel* makeLine(QWidget* parent, int top)
{
    auto* l = new QLabel(parent);
    l->setFont(kel::gameFont("MS Sans Serif", 13, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setWordWrap(false);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->move(54, top);
    l->resize(0, 16);
    return l;
}

} // namespace

MessageWindow::MessageWindow(QWidget* parent)
    : Borderless(parent, Qt::Dialog, true, Closing::Passes)
{
    setModal(true);
    setFixedSize(842, 191);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    Bevel = new kel::Bevel(this);
    Bevel->setGeometry(5, 3, 833, 185);

    // The layout's placeholder captions; creation empties them below.
    Msg1 = makeLine(this, 24);
    Msg2 = makeLine(this, 56);
    Msg3 = makeLine(this, 88);
    setLine(Msg1, QString(91, QLatin1Char('W')));
    setLine(Msg2, QStringLiteral("Msg2"));
    setLine(Msg3, QStringLiteral("Msg3"));

    lbOk = new kel::KLabel(QStringLiteral("Ok"), this);
    lbOk->setFont(kel::gameFont("MS Sans Serif", 24, true));
    lbOk->setAttribute(Qt::WA_TranslucentBackground);
    lbOk->setCursor(Qt::PointingHandCursor);
    lbOk->setGeometry(404, 144, 34, 29);
    {
        QPalette p = lbOk->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        lbOk->setPalette(p);
    }
    kel::addHoverColours(lbOk);
    connect(lbOk, &kel::KLabel::clicked, this, [this] {
        kel::guarded([&] {
            setLine(Msg1, {});
            setLine(Msg2, {});
            setLine(Msg3, {});
            accept();
        });
    });

    setLine(Msg1, {});
    setLine(Msg2, {});
    setLine(Msg3, {});
}

void MessageWindow::setLine(QLabel* line, const QString& text)
{
    line->setText(text);
    // One row, as wide as its text, 16 high; leading spaces move it right.
    const int w = text.isEmpty() ? 0 : line->fontMetrics().horizontalAdvance(text) + 2;
    line->resize(w, 16);
}

void MessageWindow::setNotice(int line, const QString& text)
{
    setLine(line == 1 ? Msg1 : line == 2 ? Msg2 : Msg3, text);
}

void MessageWindow::showModal()
{
    exec();
}
