#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ui::clipboard {
namespace {
bool g_refusing = false;

QClipboard* board() {
    return QGuiApplication::clipboard();
}
} // namespace

bool clear() {
    if (g_refusing || !board())
        return false;
    board()->clear();
    return text().isEmpty();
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
    return text() == wanted;
}

QString text() {
    if (!board())
        return QString();
    const QMimeData* data = board()->mimeData();
    if (!data || !data->hasText())
        return QString();
    return data->text();
}

void setRefusingForTests(bool refusing) {
    g_refusing = refusing;
}

} // namespace ui::clipboard
