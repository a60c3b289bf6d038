/*
 * Opens each scene class in every way that the index lists, lets it run for eight seconds, and
 * then goes back until its home scene is reached.
 */
#include "every_class.h"

namespace park {
namespace {

using Tour = EveryClass;

TEST_P(Tour, EveryOpeningRunsAndLeadsBackToTheCatalogue) {
  const bool beforeTheCatalogue =
      GetParam() == "LoadingSence" || GetParam() == "MenuSence" || GetParam() == "CommentSence";
  const std::string home = beforeTheCatalogue ? "MenuSence" : "GateSence";

  for (const auto& arguments : sceneClass().openings) {
    SCOPED_TRACE(openLine(sceneClass(), arguments));
    open(sceneClass().create(arguments));
    EXPECT_EQ(scene(), GetParam());
    wait(8);
    screenshot();

    settle();
    // At most four steps, so a scene that never leads home fails below.
    for (int level = 0; level < 4 && scene() != home; ++level) {
      back();
      settle();
    }
    ASSERT_EQ(scene(), home);
  }
}

INSTANTIATE_TEST_SUITE_P(, Tour, EveryClass::names(), EveryClass::nameOf);

}  // namespace
}  // namespace park
