#include "app/AppState.h"

namespace vx {

namespace {
AppState *g_state = nullptr;
}

AppState::AppState()
    : history(drawStore.m_history)
{
}

AppState &appState()
{
    if (!g_state)
        g_state = new AppState;
    return *g_state;
}

void resetAppState()
{
    delete g_state;
    g_state = new AppState;
}

} // namespace vx
