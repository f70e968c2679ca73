// What the shell holds while it runs: the surface, the root switcher, the
// navigation bar and the layers over the surface (toast, covers, overlays,
// the text entry and its edit icon), and the input gate's list of layers.
// The owner (the application, a tool, a test fixture) keeps one and makes it
// the current context with a shell_scope; the free functions of ui/ read
// that one. Without a current context they do nothing and find nothing.
// The font cache (ui/base/fonts.h) and the accessibility factory, which Qt keeps
// for the process, are not shell state and stay process-wide.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/signal.h"
#include "ui/base/edit_icon.h"
#include "ui/base/text_entry.h"

class QLabel;
class QTimer;

namespace vk {

class device_list_hooks;
class device_list_page;
class headphone_popup;
class health_panel;
class key_map_overlay;
class keyboard_focus_tracker;
class nav_bar;
class offline_layer;
class toast_layer;
class view_switcher;

struct shell_context {
    // The open text entry (ui/base/text_entry.h).
    struct text_entry_state {
        QPointer<QWidget> layer;
        QPointer<QLineEdit> box;
        text_entry_done done;
        QPointer<QWidget> target;
        int key = 0;
        uint16_t flags = 0;
        bool open = false;
    };
    // The floating edit icon and what a tap on it opens (ui/base/edit_icon.h).
    struct edit_icon_state {
        QPointer<QWidget> icon;
        edit_icon_tap on_tap;
        QPointer<QWidget> target;
        int key = 0;
        uint16_t flags = 0;
    };
    // A layer that takes the input from what lies below it (ui/base/input_gate.h).
    struct input_layer {
        QPointer<QWidget> widget;
        std::function<void()> escape;
        std::function<bool(int)> own_key;
    };
    // A cover with a label: the busy overlay, the identity message.
    struct labelled_cover {
        QPointer<QWidget> cover;
        QPointer<QLabel> label;
    };
    struct loading_state {
        QPointer<QWidget> cover;
        QPointer<QTimer> timer;
    };

    QPointer<QWidget> surface;
    QPointer<view_switcher> root;
    QPointer<nav_bar> bar;
    // Told the layer a layer tab of the navigation bar chose.
    std::function<void(int)> layer_memory;
    QPointer<toast_layer> toast;
    QPointer<offline_layer> offline;
    QPointer<key_map_overlay> key_map;
    QPointer<health_panel> health;
    QPointer<device_list_page> device_list;
    device_list_hooks* device_hooks = nullptr;
    QPointer<keyboard_focus_tracker> focus_tracker;
    // The mixer pages' headphone popup, and its following of the mixer's
    // headphone level (pages/mixer/mixer_pages.h).
    QPointer<headphone_popup> headphone;
    scoped_connection headphone_follow;
    labelled_cover busy;
    labelled_cover identity;
    loading_state loading;
    text_entry_state entry;
    edit_icon_state edit_icon;
    std::vector<input_layer> input_layers;
    // True while the mixer is locked: no input reaches the pages.
    std::function<bool()> input_lock;
};

// The current context, or null.
shell_context* shell_current();

// Makes `context` current while it lives; the one before is current again
// afterwards.
class shell_scope {
public:
    explicit shell_scope(shell_context& context);
    ~shell_scope();
    shell_scope(const shell_scope&) = delete;
    shell_scope& operator=(const shell_scope&) = delete;

private:
    shell_context* previous_;
};

} // namespace vk
