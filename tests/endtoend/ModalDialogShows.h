#pragma once
// The modal-dialog helper lives with the shared test support, so that family tests below the end-to-end layer
// use it too.
#include "tests/support/ModalDialogShows.h"
