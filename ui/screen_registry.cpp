#include "ui/screen_registry.h"

#include "ui/program.h"

#include <QWidget>
#include <QtGlobal>

namespace ui {

// Screens live until the process ends: the registry is never destroyed, not even by the exit
// handlers that run after the application object has gone.
ScreenRegistry& screens() {
    static ScreenRegistry* const registry = new ScreenRegistry;
    return *registry;
}

void ScreenRegistry::beginCreation(std::type_index key) {
    // A screen's design state never touches another screen, so a creation can only re-enter
    // itself through a fault in the program.
    if (!m_creating.insert(key).second)
        qFatal("a screen was touched while it was being created");
}

void ScreenRegistry::endCreation(std::type_index key, Screen& screen) {
    screen.finishCreation();
    m_creating.erase(key);
}

Screen* ScreenRegistry::byName(const QString& name) const {
    for (Screen* screen : m_order) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

void ScreenRegistry::hideAll() {
    for (Screen* screen : m_order)
        screen->hide();
}

void ScreenRegistry::reset() {
    m_order.clear();
    m_screens.clear();
    resetProgramEnd();
}

} // namespace ui
