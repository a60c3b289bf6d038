#pragma once

#include <functional>

namespace park {

/// Runs `work` on every row of a picture from 0 up to `rows`, as bands of neighbouring rows, `work(first,
/// end)` for each. Where the job is large enough to be worth it, a few threads share the bands, so each must
/// touch only its own rows; a small one, and one that is given while another is under way, runs here alone.
/// Comes back when every band is done.
void inRowBands(int rows, long pixels, const std::function<void(int first, int end)>& work);

}  // namespace park
