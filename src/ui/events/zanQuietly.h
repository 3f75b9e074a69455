#pragma once
// Runs an event handler so that nothing it throws leaves it: the dialogs' handlers end silently on a failure
// (the wait cursor and controls they set are restored by their own guards).

template <typename TBody>
void Quietly(TBody&& body)
{
    try {
        body();
    } catch (...) {
    }
}
