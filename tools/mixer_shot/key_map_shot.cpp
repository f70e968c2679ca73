/*
 * Drives the window by key events alone and saves two pictures, one after the arrow keys and one
 * with the key map open. The order matters, since each key acts on the state the one before it
 * left.
 */
#include "tools/mixer_shot/key_map_shot.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/surface_window.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_file.h"

namespace vk::shot {

namespace {

constexpr int settle_ms = 800;

// A key pressed and released on the window, as the keyboard gives it.
void press(mixer_session& session, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack.
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&session.window(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&session.window(), &up);
    mixer_session::run_for(settle_ms / 4);
}

} // namespace

bool key_map_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    press(session, Qt::Key_1, Qt::ControlModifier);
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
        press(session, key);
    mixer_session::run_for(settle_ms);
    if (!save_shot(session, dir + "/layer1_keys_" + lang + ".png")) return false;
    press(session, Qt::Key_F1);
    mixer_session::run_for(settle_ms);
    const bool saved = save_shot(session, dir + "/key_map_" + lang + ".png");
    // Sent even when the save failed, so the map does not stay open for later pictures.
    press(session, Qt::Key_Escape);
    return saved;
}

} // namespace vk::shot
