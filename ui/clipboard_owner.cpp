#include "ui/clipboard_owner.h"

#include "ui/x11_window.h"

#include <QByteArray>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <poll.h>

namespace ui::clipboard {
namespace {

using Clock = std::chrono::steady_clock;

// The atoms the questions need, in this order; the text formats in the order they are asked for.
constexpr std::array AtomNames{"CLIPBOARD",
                               "TARGETS",
                               "INCR",
                               "ZEMLOR_CLIPBOARD_FORMATS",
                               "ZEMLOR_CLIPBOARD_TEXT",
                               "UTF8_STRING",
                               "text/plain;charset=utf-8",
                               "STRING",
                               "TEXT",
                               "text/plain"};
enum AtomIndex { Clipboard, Targets, Incr, FormatsProperty, TextProperty, FirstText };

struct EventDeleter {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, EventDeleter>;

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
        // A text sent in pieces comes as changes of the window's property.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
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

    Holder holder(Selection selection) {
        const std::optional<xcb_window_t> owner = ownerOf(selection);
        if (!owner)
            return Holder::Unknown;
        if (*owner == XCB_NONE)
            return Holder::Nobody;
        return x11::ownWindow(*owner) ? Holder::ThisProgram : Holder::Another;
    }

    Reading read(Selection selection, int waitMs) {
        switch (holder(selection)) {
        case Holder::Unknown:
            return {Reading::Unknown, {}};
        case Holder::Nobody:
            return {Reading::NoOwner, {}};
        case Holder::ThisProgram:
            return {Reading::ThisProgram, {}};
        case Holder::Another:
            break;
        }
        m_deadline = Clock::now() + std::chrono::milliseconds(waitMs);
        // An answer that came late to an earlier question is no answer to this one.
        while (Event stale{xcb_poll_for_event(m_connection)})
            ;
        const xcb_atom_t name = selectionAtom(selection);

        Reading::Outcome outcome = Reading::NoAnswer;
        const std::optional<xcb_atom_t> format = textFormat(name, outcome);
        if (!format)
            return {outcome, {}};
        const std::optional<x11::Data> data =
            convert(name, *format, m_atoms[TextProperty], outcome);
        if (!data)
            return {outcome, {}};
        QByteArray bytes = data->bytes;
        // A C string's closing zero, which some owners send along, is no part of the text.
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        const QString text =
            data->type == XCB_ATOM_STRING ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
        return {Reading::Text, text};
    }

private:
    xcb_atom_t selectionAtom(Selection selection) const {
        return selection == Selection::Clipboard ? m_atoms[Clipboard]
                                                 : xcb_atom_t{XCB_ATOM_PRIMARY};
    }

    std::optional<xcb_window_t> ownerOf(Selection selection) {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, selectionAtom(selection)), nullptr);
        if (!reply)
            return std::nullopt;
        const xcb_window_t owner = reply->owner;
        std::free(reply);
        return owner;
    }

    // The plain-text format to ask the owner for, from its list of formats; nothing (and why in
    // `outcome`) when it offers none or does not answer.
    std::optional<xcb_atom_t> textFormat(xcb_atom_t name, Reading::Outcome& outcome) {
        const std::optional<x11::Data> list =
            convert(name, m_atoms[Targets], m_atoms[FormatsProperty], outcome);
        if (!list)
            return std::nullopt;
        if (list->type != XCB_ATOM_ATOM || list->format != 32)
            return m_atoms[FirstText]; // a list in a form we do not read: ask for UTF-8 text
        const auto* offered = reinterpret_cast<const std::uint32_t*>(list->bytes.constData());
        const auto end = offered + list->bytes.size() / qsizetype(sizeof(std::uint32_t));
        for (auto text = std::next(m_atoms.begin(), FirstText); text != m_atoms.end(); ++text) {
            if (std::find(offered, end, *text) != end)
                return *text;
        }
        outcome = Reading::NoText;
        return std::nullopt;
    }

    // Asks the owner to convert the selection to `target` into our window's `property` and reads
    // the answer, a long one sent in pieces included. Nothing (and why in `outcome`) when the
    // owner refuses or does not answer in time.
    std::optional<x11::Data> convert(xcb_atom_t name, xcb_atom_t target, xcb_atom_t property,
                                     Reading::Outcome& outcome) {
        xcb_convert_selection(m_connection, m_window, name, target, property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        const Event answer = next([&](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                return false;
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            return notify.requestor == m_window && notify.selection == name &&
                   notify.target == target;
        });
        if (!answer) {
            outcome = xcb_connection_has_error(m_connection) ? Reading::Unknown : Reading::NoAnswer;
            return std::nullopt;
        }
        if (reinterpret_cast<const xcb_selection_notify_event_t*>(answer.get())->property ==
            XCB_NONE) {
            outcome = Reading::NoText;
            return std::nullopt;
        }
        std::optional<x11::Data> data = x11::propertyData(m_connection, m_window, property, true);
        if (!data) {
            outcome = Reading::Unknown;
            return std::nullopt;
        }
        if (data->type != m_atoms[Incr])
            return data;
        // In pieces: each new value of the property is the next piece, the empty one the end;
        // reading a piece (which deletes the property) asks for the next.
        x11::Data whole;
        while (true) {
            const Event piece = next([&](const xcb_generic_event_t& event) {
                if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return change.window == m_window && change.atom == property &&
                       change.state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!piece) {
                outcome =
                    xcb_connection_has_error(m_connection) ? Reading::Unknown : Reading::NoAnswer;
                return std::nullopt;
            }
            const std::optional<x11::Data> part =
                x11::propertyData(m_connection, m_window, property, true);
            if (!part) {
                outcome = Reading::Unknown;
                return std::nullopt;
            }
            if (part->bytes.isEmpty())
                return whole;
            whole.type = part->type;
            whole.format = part->format;
            whole.bytes += part->bytes;
        }
    }

    // The next event that `wanted` accepts, dropping the others; nothing once the deadline has
    // passed or the connection broke.
    Event next(const std::function<bool(const xcb_generic_event_t&)>& wanted) {
        while (true) {
            while (Event event{xcb_poll_for_event(m_connection)}) {
                if (wanted(*event))
                    return event;
            }
            if (xcb_connection_has_error(m_connection))
                return nullptr;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now())
                    .count();
            if (left <= 0)
                return nullptr;
            pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&wait, 1, static_cast<int>(left));
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    std::array<xcb_atom_t, AtomNames.size()> m_atoms{};
    bool m_ready = false;
    Clock::time_point m_deadline;
};

// Our connection, made at the first question; none on another platform or when it failed.
Connection* connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    static Connection* const connection = new Connection;
    return connection->ready() ? connection : nullptr;
}

} // namespace

Holder holder(Selection selection) {
    Connection* x = connection();
    return x ? x->holder(selection) : Holder::Unknown;
}

Reading read(Selection selection, int waitMs) {
    Connection* x = connection();
    return x ? x->read(selection, waitMs) : Reading{Reading::Unknown, {}};
}

} // namespace ui::clipboard
