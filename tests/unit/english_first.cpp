// Every unit test starts with the translation table set up in English, so a
// test sees the same texts when run alone (as ctest runs each) as after
// another test that chose a language.
#include <gtest/gtest.h>

#include "model/translation.h"

namespace {

class english_first : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        vk::tr_init(vk::language_pack);
        vk::tr_set_locale("en");
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new english_first);
    return true;
}();

} // namespace
