/*
 * Checks that a print template that cannot be unpacked makes printing fail before the print
 * service is given any output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintService.h"
#include "ustva/Resources.h"
#include "ustva/UStVADataProcessingService.h"
#include "ustva/Validator.h"
#include "util/ResultCode.h"

namespace vesk::ustva {
namespace {

TEST(UStVADataProcessingService, PrintsNothingByADamagedTemplate) {
    test_support::FakeHost host;
    host.request.addBlock("1");
    util::EmbeddedFile damaged = getDruckvorlagen().front();
    // Only the copy's view is shortened, so the embedded resource stays whole for other tests.
    // Half of a compressed stream has no proper end and cannot be inflated completely.
    damaged.compressed = damaged.compressed.first(damaged.compressed.size() / 2);
    UStVADataProcessingService service(getValidator(), damaged, {}, std::make_unique<iface::IHostContext>());

    test_support::FakePrintService printService;
    EXPECT_EQ(service.print(host.request, &host.defdaten, printService), util::VESK_GLOBAL_UNKNOWN);
    EXPECT_THAT(printService.outputNames, testing::IsEmpty());
}

}  // namespace
}  // namespace vesk::ustva
