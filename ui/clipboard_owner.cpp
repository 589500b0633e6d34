#include "ui/clipboard_owner.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#ifdef ZEMLOR_HAVE_XCB
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>
#endif

namespace ui::clipboard {

#ifdef ZEMLOR_HAVE_XCB
namespace {

// The atoms the question needs, in this order.
constexpr std::array AtomNames{
    "CLIPBOARD", "TARGETS",    "ZEMLOR_CLIPBOARD_FORMATS", "UTF8_STRING", "STRING",
    "TEXT",      "text/plain", "text/plain;charset=utf-8"};
enum AtomIndex { Clipboard, Targets, Property, FirstText };

// A connection of our own with one unmapped window that receives the owner's answers; the
// toolkit's connection never sees them, and its events stay where they are.
class Connection {
public:
    Connection() {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        if (!screen)
            return;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        std::array<xcb_intern_atom_cookie_t, AtomNames.size()> cookies{};
        for (std::size_t i = 0; i < AtomNames.size(); ++i)
            cookies[i] = xcb_intern_atom(
                m_connection, 0, static_cast<uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
        for (std::size_t i = 0; i < AtomNames.size(); ++i) {
            xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(m_connection, cookies[i], nullptr);
            if (!reply)
                return;
            m_atoms[i] = reply->atom;
            std::free(reply);
        }
        m_ready = true;
    }
    ~Connection() { xcb_disconnect(m_connection); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ready() const { return m_ready && !xcb_connection_has_error(m_connection); }

    Offer ask(int waitMs) {
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, m_atoms[Clipboard]), nullptr);
        if (!owner)
            return Offer::Unknown;
        const bool owned = owner->owner != XCB_NONE;
        std::free(owner);
        if (!owned)
            return Offer::NoOwner;

        // An answer that came late to an earlier question is no answer to this one.
        while (xcb_generic_event_t* stale = xcb_poll_for_event(m_connection))
            std::free(stale);
        xcb_convert_selection(m_connection, m_window, m_atoms[Clipboard], m_atoms[Targets],
                              m_atoms[Property], XCB_CURRENT_TIME);
        xcb_flush(m_connection);

        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
        while (true) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
                const auto* answer = reinterpret_cast<xcb_selection_notify_event_t*>(event);
                const bool ours = notify && answer->requestor == m_window &&
                                  answer->selection == m_atoms[Clipboard];
                const xcb_atom_t property = ours ? answer->property : XCB_NONE;
                std::free(event);
                if (ours)
                    return property == XCB_NONE ? Offer::NoText : readFormats();
            }
            if (xcb_connection_has_error(m_connection))
                return Offer::Unknown;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0)
                return Offer::NoAnswer;
            pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&wait, 1, static_cast<int>(left));
        }
    }

private:
    // The owner's list of formats, left in our window's property.
    Offer readFormats() {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 1, m_window, m_atoms[Property], XCB_ATOM_ANY, 0, 4096),
            nullptr);
        if (!reply)
            return Offer::Unknown;
        Offer offer = Offer::NoText;
        if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
            const auto* formats = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            for (int i = 0; i < count && offer == Offer::NoText; ++i) {
                for (std::size_t t = FirstText; t < AtomNames.size(); ++t) {
                    if (formats[i] == m_atoms[t])
                        offer = Offer::Text;
                }
            }
        } else if (reply->type != XCB_NONE) {
            // A list in a form we do not read (sent in pieces): let the toolkit read the text.
            offer = Offer::Unknown;
        }
        std::free(reply);
        return offer;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    std::array<xcb_atom_t, AtomNames.size()> m_atoms{};
    bool m_ready = false;
};

} // namespace

Offer askOwner(int waitMs) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return Offer::Unknown;
    static Connection* const connection = new Connection;
    if (!connection->ready())
        return Offer::Unknown;
    return connection->ask(waitMs);
}

#else

Offer askOwner(int) {
    return Offer::Unknown;
}

#endif

} // namespace ui::clipboard
