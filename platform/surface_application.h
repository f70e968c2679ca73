// The program's QApplication. Every input event (mouse, touch, key, shortcut,
// wheel) is delivered between an input_begins and an input_ends call of one
// observer, also while Qt hands it on to the widget it is for: this is the
// one place where a user action starts and ends. When input_ends is called
// the handlers the event set off (a button's click on the release, a key's
// action, a shortcut) have all run.
#pragma once

#include <QApplication>

namespace vk {

class input_observer {
public:
    virtual ~input_observer() = default;
    virtual void input_begins(const QEvent& e) = 0;
    virtual void input_ends(const QEvent& e) = 0;
};

// True for the events a person makes.
bool is_user_input(QEvent::Type type);

class surface_application : public QApplication {
public:
    surface_application(int& argc, char** argv);

    // Hears every input event of the running surface_application. False
    // when the running application is not one.
    static bool set_input_observer(input_observer* observer);
    // Stops `observer` hearing them, when it is the one that does.
    static void remove_input_observer(const input_observer* observer);

    bool notify(QObject* receiver, QEvent* e) override;

private:
    input_observer* observer_ = nullptr;
    int depth_ = 0; // input events being delivered, nested ones included
};

} // namespace vk
