// Without a GPU the canvas draws pictures itself, from copies and only where the frame has changed. Every
// scene class, played by the monkey, must look as SDL's own calls draw it.

#include "drive/reference_check.h"
#include "every_class.h"

namespace park {
namespace {

using LooksAsSdlDrawsIt = EveryClass;

TEST_P(LooksAsSdlDrawsIt, AtBothSizes) {
  const std::string folder = "reference-check";
  const std::vector<int>& opening = sceneClass().openings.front();
  for (const UnlikeFrame& frame : ReferenceCheck(*this, {.folder = folder}).check(sceneClass(), opening)) {
    ADD_FAILURE() << frame << "\nbuild/park-drive plays it again: echo 'check " << folder << " "
                  << openLine(sceneClass(), opening).substr(5) << "' | build/park-drive";
  }
}

INSTANTIATE_TEST_SUITE_P(, LooksAsSdlDrawsIt, EveryClass::names(), EveryClass::nameOf);

}  // namespace
}  // namespace park
