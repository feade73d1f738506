#pragma once

namespace zorda::net::testing {

// Creates the QCoreApplication the network classes need when the test has none yet. Tests run
// under gtest_main and call it from SetUpTestSuite(), which runs before the fixture (and so its
// stub servers and clients) is built.
void ensureApplication();

} // namespace zorda::net::testing
