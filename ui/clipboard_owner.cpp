/*
 * Finds out whether the clipboard's owner offers plain text by speaking to the X server directly.
 * askOwner keeps one private connection for the whole run; its ask first looks up the owner, then
 * requests the list of formats, waits for the notification until a deadline, and lets readFormats
 * judge the list. Where the platform is not xcb or the connection cannot be used, the answer is
 * Offer::Unknown.
 */
#include "ui/clipboard_owner.h"

#include "ui/x11_window.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <poll.h>

namespace ui::clipboard {
namespace {

// The atoms the question needs, in this order.
constexpr std::array AtomNames{
    "CLIPBOARD", "TARGETS",    "ZEMLOR_CLIPBOARD_FORMATS", "UTF8_STRING", "STRING",
    "TEXT",      "text/plain", "text/plain;charset=utf-8"};
// These are indices into AtomNames, so both must keep the same order. Everything from FirstText
// (3, "UTF8_STRING") to the end counts as a plain text format; an atom that is not one has to go
// before it.
enum AtomIndex { Clipboard, Targets, Property, FirstText };

// A connection of our own with one unmapped window that receives the owner's answers; the
// toolkit's connection never sees them, and its events stay where they are.
class Connection {
public:
    // Each early return leaves m_ready false, which askOwner reports as Unknown. xcb_connect
    // returns a connection object even when it fails, so the destructor disconnects in that case
    // too.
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
        for (std::size_t i = 0; i < AtomNames.size(); ++i) {
            m_atoms[i] = x11::atom(m_connection, AtomNames[i]);
            if (m_atoms[i] == XCB_ATOM_NONE)
                return;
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
        // Asks the owner to write its format list into our window's property and then to send a
        // selection notification; the list itself does not travel in the event.
        xcb_convert_selection(m_connection, m_window, m_atoms[Clipboard], m_atoms[Targets],
                              m_atoms[Property], XCB_CURRENT_TIME);
        // Requests are buffered: unsent, this one would never reach the owner, and the loop below
        // would wait in vain.
        xcb_flush(m_connection);

        using Clock = std::chrono::steady_clock;
        // One fixed deadline for the whole wait, so unrelated events or an interrupted poll cannot
        // lengthen it; each turn polls only for the time left.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
        while (true) {
            // The queue is emptied before polling, because xcb may already have read the answer
            // from the socket, and poll would then see nothing to read.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                // The top bit marks an event sent by another client, which is how an owner's
                // answer comes; it is masked off before the comparison.
                const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
                const auto* answer = reinterpret_cast<xcb_selection_notify_event_t*>(event);
                const bool ours = notify && answer->requestor == m_window &&
                                  answer->selection == m_atoms[Clipboard];
                // Copied out because the event is freed before the answer is judged. An answer
                // without a property means that the owner refused the conversion, which counts as
                // no text.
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
        const std::optional<x11::Property> formats =
            x11::property(m_connection, m_window, m_atoms[Property], true);
        if (!formats)
            return Offer::Unknown;
        if (formats->type == XCB_ATOM_ATOM) {
            const auto text = std::next(m_atoms.begin(), FirstText);
            const bool offered = std::ranges::any_of(formats->values, [&](xcb_atom_t format) {
                return std::find(text, m_atoms.end(), format) != m_atoms.end();
            });
            return offered ? Offer::Text : Offer::NoText;
        }
        // A list in a form we do not read (sent in pieces): let the toolkit read the text.
        return formats->type == XCB_NONE ? Offer::NoText : Offer::Unknown;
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
    // Made on the first question and never deleted. A connection that failed is not opened again:
    // later calls keep returning Unknown.
    static Connection* const connection = new Connection;
    if (!connection->ready())
        return Offer::Unknown;
    return connection->ask(waitMs);
}

} // namespace ui::clipboard
