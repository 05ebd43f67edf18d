#include <gtest/gtest.h>

#include "runtime/fault.h"

namespace {

// Fails a test that leaves a fault in the log. One that expects a fault takes it out with `takeFaults`.
class FaultsFailTests : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : vm::takeFaults()) ADD_FAILURE() << "logged fault: " << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultsFailTests);
    return RUN_ALL_TESTS();
}
