// The strip gallery: every kind of strip the layer pages show, set up the way
// those pages set them up, at several fader, pan and meter values.
#pragma once

#include <QWidget>

namespace vk {

class channel_model;
class fader;

// A 1280 x 800 row of channel strips on `surface`; returns the fader to show
// held by a finger.
fader* build_strip_gallery(QWidget* surface, const channel_model& channels);
// A 1280 x 800 grid of channel info strips on `surface`.
void build_chinfo_gallery(QWidget* surface, const channel_model& channels);

} // namespace vk
