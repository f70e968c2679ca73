// Every drawing of the artwork generator. Each function returns the finished
// image; sizes are fixed by where the program shows it.
#pragma once

#include <QColor>
#include <QImage>

namespace artgen {

// White shapes on transparency (pages recolour them); `size` in pixels.
QImage back_arrow(int size);
QImage back_in_circle(int size);
QImage home(int size);
QImage edit_pencil(int size);
QImage chain_link(int size);
QImage fullscreen(int size);
QImage plug_online(int size);
QImage plug_offline(int size);
QImage arrow(int size, qreal degrees); // 0 points left, 90 up, 180 right, 270 down

QImage play(int size);
QImage pause(int size);
QImage next_song(int size);
QImage prev_song(int size);
QImage leave_folder(int size);
QImage page_up(int size);
QImage page_down(int size);
QImage refresh(int size);
QImage repeat_all(int size);
QImage repeat_one(int size);
QImage usb_music(int size);
QImage record_mark(int size);

QImage copy_pages(int size);
QImage channel_group(int size);
QImage globe(int size);
QImage scene_faders(int size);
QImage ok_check(int size);
QImage gear(int size);
QImage dca_faders(int size);
QImage network_tree(int size);
QImage wifi(int size, bool connected);

// Full-colour art.
QImage fader_knob(int w, int h, const QColor& base);
QImage disc_body();
QImage disc_mask();
QImage disc_tonearm();
QImage bluetooth_badge(int size);
QImage usb_audio_badge(int size);
QImage optical_badge(int size);
QImage coaxial_badge(int size);
QImage pc_connection();

} // namespace artgen
