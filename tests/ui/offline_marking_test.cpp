// The offline marking's decisions over a real engine without a mixer: which
// link losses mark the pages, and what a resync whose reads were given up
// does.
#include <gtest/gtest.h>

#include "app/offline_marking.h"
#include "host/engine_host.h"
#include "model/engine_observer.h"

namespace vk {
namespace {

class offline_marking_test : public ::testing::Test {
protected:
    offline_marking_test() { host.model_setup(); }
    engine_observer observer;
    engine_host host{observer};
    offline_marking marking{host.table(), host.engine(), host.state()};
};

TEST_F(offline_marking_test, only_a_link_to_a_mixer_goes_offline) {
    struct loss_case {
        int link_type;
        offline_marking::phase after;
    };
    for (const loss_case& c : {loss_case{link_udp, offline_marking::phase::offline},
                               loss_case{link_tcp, offline_marking::phase::offline},
                               loss_case{link_serial, offline_marking::phase::offline},
                               loss_case{link_demo, offline_marking::phase::online}}) {
        SCOPED_TRACE(c.link_type);
        marking.forget();
        host.state().link_type = c.link_type;
        marking.link_lost();
        EXPECT_EQ(marking.current(), c.after);
        EXPECT_EQ(marking.gate().held(), c.after != offline_marking::phase::online);
    }
}

// Reads given up before id 2618 arrived leave the table incomplete: the
// marking stays and the whole table is asked for again.
TEST_F(offline_marking_test, a_resync_whose_reads_were_given_up_reads_again) {
    host.state().link_type = link_udp;
    marking.link_lost();
    host.state().connected = true;
    marking.link_back();
    host.engine().param_request_all();
    marking.full_read_started();
    ASSERT_EQ(marking.current(), offline_marking::phase::resyncing);

    host.table().read_set().clear_all();
    host.table().read_set().set_pending(false);
    marking.engine_stepped();
    EXPECT_EQ(marking.current(), offline_marking::phase::resyncing);
    EXPECT_TRUE(marking.gate().held());
    EXPECT_TRUE(host.table().read_set().pending());
    EXPECT_TRUE(host.table().read_set().test(param_last_id));
}

} // namespace
} // namespace vk
