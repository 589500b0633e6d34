#include "ui/clipboard.h"

#include "ui/clipboard_owner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ui::clipboard {
namespace {
bool g_refusing = false;
bool g_silent = false;

// How long the program that holds the clipboard has to answer a paste.
constexpr int AnswerWaitMs = 1000;

QClipboard* board() {
    return QGuiApplication::clipboard();
}

// What the toolkit reads, the empty text for no text.
QString toolkitText() {
    const QMimeData* data = board()->mimeData();
    if (!data || !data->hasText())
        return QString();
    return data->text();
}
} // namespace

bool clear() {
    if (g_refusing || !board())
        return false;
    board()->clear();
    return toolkitText().isEmpty();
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
    // Read it back: a clipboard that another program holds keeps that program's content.
    return toolkitText() == wanted;
}

std::optional<QString> text() {
    if (g_silent)
        return std::nullopt;
    if (!board())
        return QString();
    // What this program put there is read without asking anybody.
    if (board()->ownsClipboard())
        return toolkitText();
    switch (askOwner(AnswerWaitMs)) {
    case Offer::NoOwner:
    case Offer::NoText:
        return QString();
    case Offer::NoAnswer:
        return std::nullopt;
    case Offer::Text:
    case Offer::Unknown:
        break;
    }
    return toolkitText();
}

void setRefusingForTests(bool refusing) {
    g_refusing = refusing;
}

void setSilentForTests(bool silent) {
    g_silent = silent;
}

} // namespace ui::clipboard
