#pragma once

// Where the child left off in a family: an item of its list, or a page of its gallery. Both count from 1. The
// settings may hold any number, so the scene that is opened with one clamps it to what there is.

namespace park {

int lastItem(int family);
void rememberItem(int family, int item);

int lastPage(int family);
void rememberPage(int family, int page);

}  // namespace park
