#include "ui/clipboard.h"

#include "ui/clipboard_owner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>

namespace ui::clipboard {
namespace {
bool g_refusing = false;
bool g_silent = false;

// How long the program that holds the clipboard has to answer a paste, all of it.
constexpr std::chrono::milliseconds AnswerWait{1000};

QClipboard* board() {
    return QGuiApplication::clipboard();
}

// On an X display every question goes to the X server on our own connection: the toolkit would
// wait seconds for a holder that does not answer.
bool onX() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString textOf(const QMimeData* data) {
    return data && data->hasText() ? data->text() : QString();
}

// What the toolkit reads, the empty text for no text. Asked only where it cannot wait: on
// another platform, or for this program's own content.
QString toolkitText(QClipboard::Mode mode) {
    return textOf(board()->mimeData(mode));
}

// True once the clipboard holds what this program put on it or, with `nothing`, holds nothing.
bool settled(bool nothing) {
    switch (holder(Selection::Clipboard)) {
    case Holder::Nobody:
        return nothing;
    case Holder::ThisProgram:
        return !nothing;
    case Holder::Another:
        return false;
    case Holder::Unknown:
        break;
    }
    return false;
}

std::optional<QString> readText(Selection selection) {
    if (g_silent)
        return std::nullopt;
    if (!board())
        return QString();
    const QClipboard::Mode mode =
        selection == Selection::Clipboard ? QClipboard::Clipboard : QClipboard::Selection;
    if (!onX())
        return toolkitText(mode);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + AnswerWait;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        const Reading reading = clipboard::read(selection, static_cast<int>(left));
        switch (reading.outcome) {
        case Reading::NoOwner:
        case Reading::NoText:
            return QString();
        case Reading::Text:
            return reading.text;
        case Reading::NoAnswer:
        case Reading::Unknown:
            return std::nullopt;
        case Reading::ThisProgram:
            break;
        }
        // The toolkit hands out this program's own content while the server names this program
        // the holder. Only this program can make itself the holder again, so a holder still
        // named after the toolkit's answer was the holder when it answered; else another
        // program took the selection in between, and it is asked in turn.
        const QMimeData* data = board()->mimeData(mode);
        if (holder(selection) == Holder::ThisProgram)
            return textOf(data);
    }
}
} // namespace

bool clear() {
    if (g_refusing || !board())
        return false;
    board()->clear();
    return onX() ? settled(true) : toolkitText(QClipboard::Clipboard).isEmpty();
}

bool setText(const QString& wanted) {
    if (wanted.isEmpty())
        return clear();
    if (g_refusing || !board())
        return false;
    // A fresh QMimeData holds nothing but the text: whatever else the clipboard held is gone.
    auto* data = new QMimeData;
    data->setText(wanted);
    board()->setMimeData(data);
    // A clipboard that another program holds keeps that program's content.
    return onX() ? settled(false) : toolkitText(QClipboard::Clipboard) == wanted;
}

std::optional<QString> text() {
    return readText(Selection::Clipboard);
}

std::optional<QString> selectionText() {
    return readText(Selection::Primary);
}

void setRefusingForTests(bool refusing) {
    g_refusing = refusing;
}

void setSilentForTests(bool silent) {
    g_silent = silent;
}

} // namespace ui::clipboard
