#pragma once
#include "ui/screen.h"

#include <QString>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

namespace ui {

// The table of the system's screens: each screen exists at most once in a run, is created on
// first use (hidden, in its design state, its design-enabled timers started, no handler run) by
// the operation that first touches it, and is never destroyed.
class ScreenRegistry {
public:
    template <class T> T& get() {
        const std::type_index key(typeid(T));
        if (const auto found = m_screens.find(key); found != m_screens.end())
            return static_cast<T&>(*found->second);
        beginCreation(key);
        auto screen = std::make_unique<T>();
        T& result = *screen;
        m_screens.emplace(key, std::move(screen));
        m_order.push_back(&result);
        endCreation(key, result);
        return result;
    }

    template <class T> bool exists() const { return m_screens.count(std::type_index(typeid(T))); }

    // The screens that exist, in the order they were created.
    const std::vector<Screen*>& created() const { return m_order; }
    Screen* byName(const QString& name) const;
    void hideAll();

    // Tests: destroy every screen so that the next case starts from a fresh run.
    void reset();

private:
    void beginCreation(std::type_index key);
    void endCreation(std::type_index key, Screen& screen);

    std::map<std::type_index, std::unique_ptr<Screen>> m_screens;
    std::vector<Screen*> m_order;
    std::set<std::type_index> m_creating;
};

ScreenRegistry& screens();

// A screen by its class: ui::screen<ZMS>().show().
template <class T> T& screen() {
    return screens().get<T>();
}

} // namespace ui
