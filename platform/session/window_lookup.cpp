/*
 * Looks on the X display for a top-level window with an exact title, using a connection of its
 * own. topLevelWindowExists connects and picks the default screen's root. It interns the four
 * atoms, but only those the server already knows. It then gathers the window manager's client list
 * with the root's children and asks every window for its titles in one batch. Each xcb reply is
 * allocated by xcb and held in a Reply that frees it.
 */
#include "platform/session/window_lookup.h"

#include "platform/core/compound_text.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

// xcb hands out replies allocated with malloc, so they must be released with free, never delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

// The whole property, however long.
constexpr uint32_t WholeProperty = UINT32_MAX / 4;

// Once Qt has a platform name, only xcb counts. While the name is empty, QT_QPA_PLATFORM decides:
// unset, or any value starting with xcb, counts as X11.
bool runsOnX11() {
    const QString platform = QGuiApplication::platformName();
    if (!platform.isEmpty())
        return platform == u"xcb";
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    return requested.isEmpty() || requested.startsWith("xcb");
}

struct Atoms {
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t compoundText = XCB_ATOM_NONE;
};

// Only atoms the server knows already; an unknown one means no window uses it.
Atoms internAtoms(xcb_connection_t* c) {
    const char* names[] = {"_NET_CLIENT_LIST", "_NET_WM_NAME", "UTF8_STRING", "COMPOUND_TEXT"};
    xcb_intern_atom_cookie_t cookies[4];
    // The 1 is only_if_exists, so an unknown name comes back as XCB_ATOM_NONE and is not created
    // on the server.
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_intern_atom(c, 1, uint16_t(strlen(names[i])), names[i]);
    xcb_atom_t atoms[4] = {};
    // All four requests went out before this first wait. A missing reply leaves its atom NONE, and
    // askProperty then sends no request for it.
    for (int i = 0; i < 4; ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3]};
}

using PropertyCookie = std::optional<xcb_get_property_cookie_t>;

// No question is sent for an atom the server does not know.
PropertyCookie askProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    // Offset 0 with a length of UINT32_MAX / 4 in 32-bit units asks for the whole value, and
    // delete 0 leaves the property on the window.
    return xcb_get_property(c, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, WholeProperty);
}

// Null when the window has no such property.
Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, const PropertyCookie& cookie) {
    if (!cookie)
        return nullptr;
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, *cookie, &error));
    std::free(error); // the window went away meanwhile
    // A reply of type NONE means the window lacks the property, so it is dropped and callers see
    // null.
    if (reply && reply->type == XCB_ATOM_NONE)
        reply.reset();
    return reply;
}

QByteArrayView bytesOf(const xcb_get_property_reply_t& reply) {
    return {static_cast<const char*>(xcb_get_property_value(&reply)),
            xcb_get_property_value_length(&reply)};
}

// The managed windows and the root's children: the window manager's list holds the clients
// it has framed; without a window manager the top-level windows are the root's children.
std::vector<xcb_window_t> topLevelWindows(xcb_connection_t* c, xcb_window_t root,
                                          const Atoms& atoms) {
    const auto listCookie = askProperty(c, root, atoms.clientList);
    // Both requests are sent before either reply is awaited.
    const auto treeCookie = xcb_query_tree(c, root);
    std::vector<xcb_window_t> windows;
    const auto list = property(c, listCookie);
    // The value length counts bytes, so a list of 32-bit ids is divided by 4: for example, 12
    // bytes give 3 windows.
    if (list && list->type == XCB_ATOM_WINDOW && list->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        windows.assign(ids, ids + xcb_get_property_value_length(list.get()) / 4);
    }
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, treeCookie, nullptr));
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        windows.insert(windows.end(), children,
                       children + xcb_query_tree_children_length(tree.get()));
    }
    // A framed client can also be a child of the root. Sorting and unique keep one copy of each
    // id, so no window is asked twice.
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    return windows;
}

// WM_NAME as the sender most likely meant it.
bool wmNameIs(const xcb_get_property_reply_t& name, const Atoms& atoms, const QString& title) {
    const QByteArrayView bytes = bytesOf(name);
    if (name.type == atoms.utf8String)
        return decodeUtf8(bytes) == title;
    if (name.type == atoms.compoundText) {
        // Compound text that fails to decode falls through to the Latin-1 and UTF-8 comparisons
        // below.
        if (const std::optional<QString> text = decodeCompoundText(bytes))
            return *text == title;
    }
    // STRING is Latin-1, yet many programs put UTF-8 in it.
    return QString::fromLatin1(bytes) == title ||
           (name.type == XCB_ATOM_STRING && decodeUtf8(bytes) == title);
}

struct TitleCookies {
    PropertyCookie netWmName;
    PropertyCookie wmName;
};

bool anyTitled(xcb_connection_t* c, const std::vector<xcb_window_t>& windows, const Atoms& atoms,
               const QString& title) {
    // All questions go out before the first answer is read: one round trip in all.
    std::vector<TitleCookies> cookies;
    cookies.reserve(windows.size());
    for (const xcb_window_t window : windows)
        cookies.push_back(
            {askProperty(c, window, atoms.netWmName), askProperty(c, window, XCB_ATOM_WM_NAME)});
    bool found = false;
    for (const TitleCookies& cookie : cookies) {
        const auto netWmName = property(c, cookie.netWmName);
        const auto wmName = property(c, cookie.wmName);
        // Both replies are read even after a match, so no reply is left waiting on the connection.
        if (found)
            continue;
        // _NET_WM_NAME is always taken as UTF-8 and wins. WM_NAME is looked at only when a window
        // has no _NET_WM_NAME.
        if (netWmName)
            found = decodeUtf8(bytesOf(*netWmName)) == title;
        else if (wmName)
            found = wmNameIs(*wmName, atoms, title);
    }
    return found;
}

} // namespace

bool topLevelWindowExists(const QString& exactTitle) {
    if (!runsOnX11())
        return false;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c,
                                                                                  xcb_disconnect);
    // A null display name means DISPLAY is used, and screenNumber receives the default screen.
    // Failure shows in xcb_connection_has_error, and the unique_ptr disconnects on every return.
    if (xcb_connection_has_error(c))
        return false;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps the roots iterator to the default screen: screenNumber 1 takes one step. If the
    // display has fewer screens, rem reaches 0 and the lookup gives false.
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i)
        xcb_screen_next(&screen);
    if (screen.rem == 0)
        return false;
    const Atoms atoms = internAtoms(c);
    return anyTitled(c, topLevelWindows(c, screen.data->root, atoms), atoms, exactTitle);
}

} // namespace platform
