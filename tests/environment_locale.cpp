// Linked into the tests that run in a learner's locale: the process takes
// its locale from the environment, as the trainer's toolkit does, and the
// run fails when that locale is missing rather than quietly testing "C".
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

class TEnvironmentLocale : public testing::Environment {
public:
    void SetUp() override {
        const char* wanted = std::getenv("LC_ALL");
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr)
            << "locale " << (wanted ? wanted : "(none)") << " is missing; scripts/setup generates it";
    }
};

testing::Environment* const kLocale = testing::AddGlobalTestEnvironment(new TEnvironmentLocale);

} // namespace
